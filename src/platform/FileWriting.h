#pragma once

#include "platform/Result.h"

#include <cstddef>
#include <span>
#include <string>

namespace tavrix::platform {

// Writes every byte to an open file, going on after short writes and EINTR; a failure names
// `file`, the name the descriptor was opened under.
Outcome writeAll(int fd, std::span<const std::byte> bytes, const std::string& file);

// What a safe write does when a file of the target's name is already there.
enum class ExistingFile {
    Keep,    // fail with EEXIST; the file there stays as it is
    Replace, // replace it in one step, so readers see the old or the new file, never a mix
};

// Writes the file under a hidden temporary name in its folder and renames it into place, so that
// the file appears only complete; on failure the temporary file is removed and nothing appears.
// With ExistingFile::Keep an existing target fails with EEXIST (the failure's `error`), so that
// callers can pick the next free name. Nothing is flushed to disk: a program that dies leaves at
// worst a hidden temporary file, never a part under the file's name, and what a power loss could
// take can be made again. Only a move that removes its source flushes (see renameNoReplace).
Outcome writeFileAtomically(const std::string& path, std::span<const std::byte> bytes,
                            ExistingFile existing = ExistingFile::Keep);

// The same for text.
Outcome writeTextAtomically(const std::string& path, const std::string& text,
                            ExistingFile existing = ExistingFile::Keep);

// Flushes a folder's entries to disk, so that a rename or link in it survives a power loss.
int syncFolder(const std::string& folder);

} // namespace tavrix::platform

#pragma once

#include "platform/NativeFile.h"
#include "platform/Result.h"

#include <cstdint>
#include <string>

namespace tavrix::platform {

// A regular file opened for reading, and its size when it was opened.
struct RegularFile {
    NativeFile file;
    std::uint64_t bytes = 0;

    std::uint64_t size() const { return bytes; }
};

// Opens path for reading (links followed) and checks that it is a regular file. The open does
// not wait, so that a pipe cannot hang it; the failure names the path and says why: a folder
// fails with EISDIR, and a pipe, device or socket, whose bytes could go on for ever or never
// come, with EINVAL.
Result<RegularFile> openRegularFile(const std::string& path);

// The failures of that check, for each system's reader.
Failure isFolderFailure(const std::string& path);
Failure notRegularFailure(const std::string& path);

} // namespace tavrix::platform

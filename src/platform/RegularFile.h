#pragma once

#include "platform/Result.h"
#include "platform/UniqueFd.h"

#include <cstdint>
#include <string>
#include <sys/stat.h>

namespace tavrix::platform {

// A regular file opened for reading, and what fstat told of it.
struct RegularFile {
    UniqueFd fd;
    struct stat status {};

    std::uint64_t size() const { return static_cast<std::uint64_t>(status.st_size); }
};

// Opens path for reading (links followed) and checks that it is a regular file. The open does
// not wait, so that a pipe cannot hang it; the failure names the path and says why.
Result<RegularFile> openRegularFile(const std::string& path);

// The check alone, on a status already read: a folder fails with EISDIR, and a pipe, device or
// socket, whose bytes could go on for ever or never come, with EINVAL.
Outcome requireRegularFile(const struct stat& status, const std::string& path);

} // namespace tavrix::platform

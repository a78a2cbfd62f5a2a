#pragma once

#include "platform/Result.h"

#include <cstdint>
#include <string>

namespace tavrix::platform {

// What the file system tells of a file without opening it, enough to see that its content may
// have changed: which file it is, its size and the times of its last writes (nanoseconds).
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;

    bool operator==(const FileStamp&) const = default;
};

Result<FileStamp> fileStamp(const std::string& path);

// The clock the file system stamps writes with, at its own coarse step (nanoseconds). A file
// whose change time is not before this moment may change again within the same step without
// its stamp showing it.
std::int64_t fileClockNow();

} // namespace tavrix::platform

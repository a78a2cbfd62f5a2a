/*
 * Stamps a path with stat on POSIX, following links, and reads the coarse clock that file times
 * are stamped with.
 */
#include "platform/FileStamp.h"

#include <cerrno>
#include <ctime>
#include <sys/stat.h>

namespace tavrix::platform {

namespace {

std::int64_t nanoseconds(const timespec& time) {
    // Seconds are scaled to nanoseconds and the fraction added: 2 s and 5 ns give 2,000,000,005.
    return std::int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace

Result<FileStamp> fileStamp(const std::string& path) {
    struct stat status {};
    // stat follows links, so the stamp is that of the file the link points to.
    if (::stat(path.c_str(), &status) != 0)
        return systemFailure(path, "cannot be examined", errno);
    return FileStamp{std::uint64_t(status.st_dev), std::uint64_t(status.st_ino),
                     std::int64_t(status.st_size), nanoseconds(status.st_mtim),
                     nanoseconds(status.st_ctim)};
}

std::int64_t fileClockNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return nanoseconds(now);
}

} // namespace tavrix::platform

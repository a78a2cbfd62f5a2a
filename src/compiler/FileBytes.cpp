/*
 * Reads a whole file with POSIX calls: open, fstat, then a loop of reads. It refuses anything that
 * is not a regular file or is above `limit` bytes before it allocates. Every return path after
 * open closes the descriptor.
 */
#include "compiler/FileBytes.h"

#include "platform/SystemError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrix::compiler {

namespace {

Failure systemFailure(const std::string& path, const std::string& what, int error) {
    return Failure{path, what + " (" + platform::systemErrorText(error) + ")"};
}

} // namespace

Result<std::vector<std::byte>> readFileBytes(const std::string& path, std::uint64_t limit) {
    // O_CLOEXEC keeps the descriptor from passing to programs started later.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return systemFailure(path, "cannot be opened", errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // errno is saved first because close may overwrite it.
        const int error = errno;
        ::close(fd);
        return systemFailure(path, "cannot be read", error);
    }
    // Size is checked before the buffer is allocated, so an oversized file costs no memory.
    if (!S_ISREG(info.st_mode) || static_cast<std::uint64_t>(info.st_size) > limit) {
        ::close(fd);
        return Failure{path, S_ISREG(info.st_mode)
                                 ? "is larger than " + std::to_string(limit) + " bytes"
                                 : "is not a file"};
    }
    std::vector<std::byte> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        // read may return fewer bytes than asked, so the loop continues from `done`.
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        // A read interrupted by a signal is retried.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            const int error = got < 0 ? errno : 0;
            ::close(fd);
            // A return of 0 means end of file was reached before the size fstat reported.
            if (got == 0)
                return Failure{path, "became shorter while it was read"};
            return systemFailure(path, "cannot be read", error);
        }
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return bytes;
}

} // namespace tavrix::compiler

/*
 * Reads and closes a POSIX descriptor for NativeFile, with kNone as the empty value.
 */
#include "platform/NativeFile.h"

#include <cerrno>
#include <unistd.h>

namespace tavrix::platform {

std::int64_t NativeFile::readSome(std::span<std::byte> out) const {
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(native_), out.data(), out.size());
        if (got >= 0)
            return got;
        // A signal that interrupted the read before any byte came is retried; any other error
        // comes back negated.
        if (errno != EINTR)
            return -errno;
    }
}

void NativeFile::closeQuietly() {
    if (native_ != kNone)
        ::close(static_cast<int>(native_));
    native_ = kNone;
}

} // namespace tavrix::platform

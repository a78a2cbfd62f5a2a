#include "platform/KeyValuesFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrix::platform {

namespace {

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

// The whole text of a regular file of at most kMaxKeyValuesFileSize bytes.
std::optional<std::string> readSmallFile(const std::string& path) {
    // O_NONBLOCK keeps a FIFO put in the file's place from blocking the open.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uint64_t>(info.st_size) > kMaxKeyValuesFileSize)
        return std::nullopt;
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > kMaxKeyValuesFileSize) // grew while being read
            return std::nullopt;
    }
}

} // namespace

std::optional<KeyValuesEntry> readKeyValuesFile(const std::string& path) {
    const std::optional<std::string> text = readSmallFile(path);
    if (!text)
        return std::nullopt;
    return parseKeyValues(*text);
}

} // namespace tavrix::platform

/*
 * Counts open events on one path through an inotify descriptor made non-blocking in the
 * constructor; opens() drains every pending event and adds the opens to a running total kept
 * across calls.
 */
#include "OpenCounter.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace tavrix::testing {

OpenCounter::OpenCounter(const std::string& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(fd_, 0) << std::strerror(errno);
    EXPECT_GE(inotify_add_watch(fd_, path.c_str(), IN_OPEN), 0)
        << path << ": " << std::strerror(errno);
}

OpenCounter::~OpenCounter() {
    if (fd_ >= 0)
        ::close(fd_);
}

int OpenCounter::opens() {
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
        // With IN_NONBLOCK, read fails instead of waiting once no events are queued, which ends
        // the count.
        if (got <= 0)
            return opens_;
        for (ssize_t offset = 0; offset < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
            if (event->mask & IN_OPEN)
                ++opens_;
            // Events vary in length: each is followed by `len` bytes of name.
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
}

} // namespace tavrix::testing

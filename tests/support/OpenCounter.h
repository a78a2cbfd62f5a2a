#pragma once

#include <string>

namespace tavrix::testing {

// Counts how often a file is opened by anyone, through the kernel's file notifications: a count
// of real reads, whatever code path makes them.
class OpenCounter {
public:
    explicit OpenCounter(const std::string& path);
    ~OpenCounter();
    OpenCounter(const OpenCounter&) = delete;
    OpenCounter& operator=(const OpenCounter&) = delete;

    // Opens since the counter was made.
    int opens();

private:
    int fd_ = -1;
    int opens_ = 0;
};

} // namespace tavrix::testing

#pragma once

#include <string>
#include <vector>

namespace tavrix::testing {

// Notes the files under a folder that the main thread (the window's) opens while it lives, by
// any of open, open64, openat, openat64, fopen and fopen64, from any code in the process: the
// test program puts its own versions of these in front of the C library's. One at a time.
class WindowThreadOpens {
public:
    explicit WindowThreadOpens(std::string folder);
    ~WindowThreadOpens();
    WindowThreadOpens(const WindowThreadOpens&) = delete;
    WindowThreadOpens& operator=(const WindowThreadOpens&) = delete;

    // The paths opened so far, in order.
    std::vector<std::string> paths() const;
};

} // namespace tavrix::testing

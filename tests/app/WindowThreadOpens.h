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

// Holds every open of `path` by a thread other than the window's until release() or the gate's
// end, through the same versions of open: a test stops a work at a known point. One at a time.
class OpenGate {
public:
    explicit OpenGate(std::string path);
    ~OpenGate();
    OpenGate(const OpenGate&) = delete;
    OpenGate& operator=(const OpenGate&) = delete;

    // A thread waits at the gate.
    bool reached() const;
    void release();
};

} // namespace tavrix::testing

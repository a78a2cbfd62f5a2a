#pragma once

#include <functional>

namespace tavrix::app {

// Where a window's work runs: "run this off the window's thread" and "hand this back to the
// window". The dialog gives one that runs on Qt's thread pool and event loop; tests give one
// that runs each step when they say.
class WorkScheduler {
public:
    virtual ~WorkScheduler() = default;

    // Runs `work` on another thread; `done` runs afterwards on the window's thread. `done` does
    // not run once the scheduler has gone.
    virtual void runOffWindowThread(std::function<void()> work, std::function<void()> done) = 0;
    // Runs `step` on the window's thread, later; callable from any thread. It does not run once
    // the scheduler has gone.
    virtual void handToWindow(std::function<void()> step) = 0;
    // The calling thread is the window's.
    virtual bool onWindowThread() const = 0;
    // Waits until every work handed off has ended, without running its `done`: only for work
    // that was told to stop, on a window that goes.
    virtual void waitForWork() = 0;
};

} // namespace tavrix::app

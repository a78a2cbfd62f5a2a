#pragma once

#include "app/presenters/WorkScheduler.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace tavrix::testing {

// Runs the window's work only when the test says so, on the test's own thread, which counts as
// the window's: a test steps through a flow one work and one hand-back at a time. Other threads
// (a work's own, started by the test) may hand steps back; the test waits for them by condition.
class SteppedScheduler : public app::WorkScheduler {
public:
    void runOffWindowThread(std::function<void()> work, std::function<void()> done) override {
        works_.push_back({std::move(work), std::move(done)});
    }
    void handToWindow(std::function<void()> step) override {
        const std::lock_guard lock(mutex_);
        handed_.push_back(std::move(step));
        arrived_.notify_all();
    }
    bool onWindowThread() const override { return std::this_thread::get_id() == window_; }
    void waitForWork() override {}

    std::size_t worksWaiting() const { return works_.size(); }
    // Runs the oldest work handed off, then its hand-back; false when none waits.
    bool finishWork() {
        if (works_.empty())
            return false;
        Work work = std::move(works_.front());
        works_.pop_front();
        work.run();
        work.done();
        return true;
    }
    // Runs every work, also those that the hand-backs start.
    void finishAllWork() {
        while (finishWork()) {
        }
    }
    // Waits until another thread has handed a step back, then runs it.
    void runNextHanded() {
        std::unique_lock lock(mutex_);
        arrived_.wait(lock, [&] { return !handed_.empty(); });
        std::function<void()> step = std::move(handed_.front());
        handed_.pop_front();
        lock.unlock();
        step();
    }
    std::size_t handedWaiting() {
        const std::lock_guard lock(mutex_);
        return handed_.size();
    }

private:
    struct Work {
        std::function<void()> run;
        std::function<void()> done;
    };

    std::thread::id window_ = std::this_thread::get_id();
    std::deque<Work> works_;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::function<void()>> handed_;
};

} // namespace tavrix::testing

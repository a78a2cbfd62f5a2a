#pragma once

#include "platform/Result.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace tavrix::import {

// Jobs numbered 0, 1, 2 ... made on one thread, finished on any number of worker threads, and
// taken in their order by one thread at a time. Only a few jobs are under way at once, so that
// memory stays bounded. A failure of `take` stops the line: no later job is taken.
template <typename Job, typename Done> class FrameLine {
public:
    using Finish = std::function<Done(Job&&)>;
    using Take = std::function<platform::Outcome(Done&&)>;

    FrameLine(Finish finish, Take take, std::size_t room)
        : finish_(std::move(finish)), take_(std::move(take)), room_(room) {}

    // Adds the next job, waiting while the line is full; false once the line has stopped.
    bool push(Job job) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stopped_ || underWay_ < room_; });
        if (stopped_)
            return false;
        waiting_.push_back({pushed_++, std::move(job)});
        ++underWay_;
        changed_.notify_all();
        return true;
    }

    // No further jobs come; the workers end once every job is taken.
    void close() {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        changed_.notify_all();
    }

    // The body of each worker thread.
    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [&] { return stopped_ || closed_ || !waiting_.empty(); });
            if (stopped_ || waiting_.empty())
                return;
            auto [number, job] = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            Done done = finish_(std::move(job));
            lock.lock();
            finished_.emplace(number, std::move(done));
            takeInOrder(lock);
        }
    }

    // True when every job pushed has been taken and the line goes on: a job taken now by the
    // caller itself comes in its turn.
    bool drained() {
        const std::lock_guard lock(mutex_);
        return underWay_ == 0 && !stopped_;
    }

    // Why `take` failed, once the workers have ended.
    const platform::Outcome& failure() const { return failure_; }

private:
    // Takes every finished job whose turn it is, unless another thread is doing so already.
    void takeInOrder(std::unique_lock<std::mutex>& lock) {
        while (!taking_ && !stopped_ && !finished_.empty() && finished_.begin()->first == next_) {
            Done done = std::move(finished_.begin()->second);
            finished_.erase(finished_.begin());
            taking_ = true;
            lock.unlock();
            platform::Outcome failed = take_(std::move(done));
            lock.lock();
            taking_ = false;
            ++next_;
            --underWay_;
            if (failed.failed()) {
                failure_ = std::move(failed);
                stopped_ = true;
            }
            changed_.notify_all();
        }
    }

    Finish finish_;
    Take take_;
    std::size_t room_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<std::size_t, Job>> waiting_;
    std::map<std::size_t, Done> finished_;
    std::size_t pushed_ = 0;
    std::size_t next_ = 0;
    std::size_t underWay_ = 0;
    bool taking_ = false;
    bool closed_ = false;
    bool stopped_ = false;
    platform::Outcome failure_;
};

} // namespace tavrix::import

#include "import/GifFramePlayer.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace tavrix::import {

namespace {

// Hands jobs from the playing thread to the taking one, a few at a time so that memory stays
// bounded.
template <typename Job> class HandOff {
public:
    // False once the taker has stopped.
    bool push(Job job) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return stopped_ || jobs_.size() < kRoom; });
        if (stopped_)
            return false;
        jobs_.push_back(std::move(job));
        changed_.notify_all();
        return true;
    }
    // The next job; nothing once the queue is closed and empty.
    std::optional<Job> pop() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return closed_ || !jobs_.empty(); });
        if (jobs_.empty())
            return std::nullopt;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        changed_.notify_all();
        return job;
    }
    // No further jobs come.
    void close() {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        changed_.notify_all();
    }
    // No further jobs are wanted.
    void stop() {
        const std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }

private:
    static constexpr std::size_t kRoom = 4;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    bool closed_ = false;
    bool stopped_ = false;
};

} // namespace

int GifFramePlayer::load(platform::Bytes gif) {
    canvas_.reset();
    frames_ = splitter_.load(gif);
    if (frames_ > 0)
        canvas_.emplace(gif);
    return frames_;
}

platform::Result<GifFramePlayer::Job> GifFramePlayer::nextJob(int number) {
    const std::optional<GifFrame> frame = splitter_.nextGraphicBlock();
    if (!frame || !canvas_)
        return platform::Failure{"", "has no further frame"};
    GifCanvas& canvas = *canvas_;
    Job job{{number, {}, frame->delay}, false, {}};
    if (canvas.standsAlone(*frame)) {
        canvas.pass(*frame);
        job.frame.file = splitter_.frameFile(*frame);
        return job;
    }
    if (platform::Outcome failed = canvas.draw(*frame))
        return *failed;
    job.composited = true;
    job.picture = encoder_.index(canvas.width(), canvas.height(), canvas.pixels(), canvas.colours(),
                                 frame->delay);
    canvas.dispose(*frame);
    return job;
}

PlayedFrame GifFramePlayer::finish(Job&& job) {
    if (job.composited)
        job.frame.file = encodeGifFile(job.picture);
    return std::move(job.frame);
}

platform::Outcome GifFramePlayer::playOnOneThread(const Take& take) {
    for (int number = 0; number < frames_; ++number) {
        platform::Result<Job> job = nextJob(number);
        if (!job.ok())
            return job.failure();
        if (platform::Outcome failed = take(finish(std::move(job.value()))))
            return failed;
    }
    return std::nullopt;
}

platform::Outcome GifFramePlayer::play(const Take& take) {
    if (encoding_ == Encoding::SameThread || frames_ < 2)
        return playOnOneThread(take);
    // Encoding and taking run on the second thread, in frame order, while this one draws the
    // next frames.
    HandOff<Job> jobs;
    platform::Outcome taken;
    std::optional<std::jthread> taker;
    try {
        taker.emplace([&] {
            while (std::optional<Job> job = jobs.pop()) {
                taken = take(finish(std::move(*job)));
                if (taken) {
                    jobs.stop();
                    return;
                }
            }
        });
    } catch (const std::system_error&) {
        return playOnOneThread(take); // no second thread to be had
    }
    struct CloseFirst {
        HandOff<Job>& jobs;
        ~CloseFirst() { jobs.close(); } // before the taker is joined, also when this throws
    } closeFirst{jobs};
    platform::Outcome played;
    for (int number = 0; number < frames_; ++number) {
        platform::Result<Job> job = nextJob(number);
        if (!job.ok()) {
            played = job.failure();
            break;
        }
        if (!jobs.push(std::move(job.value())))
            break;
    }
    jobs.close();
    taker.reset();
    // The taker's failure concerns an earlier frame than any of this thread's.
    return taken ? taken : played;
}

} // namespace tavrix::import

#include "import/GifFramePlayer.h"

#include "config/ReaderTexts.h"
#include "import/FrameLine.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace tavrix::import {

namespace {

// Frames under way at once: drawn and waiting, being encoded, or encoded and waiting for their
// turn.
constexpr std::size_t kFramesUnderWay = 6;

// Two encoders beside the playing thread keep two cores busy, whichever side takes longer.
unsigned encoderThreads() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, 2u);
}

// Starts the encoders of the line; false when no thread can be had.
template <typename Line> bool startEncoders(Line& line, std::vector<std::jthread>& encoders) {
    try {
        for (unsigned i = 0; i < encoderThreads(); ++i)
            encoders.emplace_back([&line] { line.work(); });
    } catch (const std::system_error&) {
    }
    return !encoders.empty();
}

} // namespace

platform::Result<int> GifFramePlayer::load(platform::Bytes gif) {
    canvas_.reset();
    platform::Result<int> counted = splitter_.load(gif);
    frames_ = counted.ok() ? counted.value() : 0;
    if (frames_ > 0)
        canvas_.emplace(gif);
    return counted;
}

platform::Result<GifFramePlayer::Job> GifFramePlayer::nextJob(int number) {
    const std::optional<GifFrame> frame = splitter_.nextGraphicBlock();
    if (!frame || !canvas_)
        return config::keyedFailure("", config::lang::kReaderGifNoFurtherFrame,
                                    "has no further frame");
    GifCanvas& canvas = *canvas_;
    Job job{{number, {}, frame->delay}, false, {}};
    if (canvas.standsAlone(*frame)) {
        canvas.pass(*frame);
        job.frame.file = splitter_.frameFile(*frame);
        return job;
    }
    if (platform::Outcome failed = canvas.draw(*frame); failed.failed())
        return failed.failure();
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
        if (platform::Outcome failed = take(finish(std::move(job.value()))); failed.failed())
            return failed;
    }
    return {};
}

platform::Outcome GifFramePlayer::play(const Take& take) {
    if (encoding_ == Encoding::SameThread || frames_ < 2)
        return playOnOneThread(take);
    // Composited frames are encoded and taken on other threads, in their order, while this one
    // draws the next frames; the encoders start at the first such frame. A frame that stands
    // alone needs no encoding: once the frames before it are taken, it is taken here, with no
    // hand-off to another thread.
    FrameLine<Job, PlayedFrame> line(&GifFramePlayer::finish, take, kFramesUnderWay);
    std::vector<std::jthread> encoders;
    struct CloseFirst {
        FrameLine<Job, PlayedFrame>& line;
        ~CloseFirst() { line.close(); } // before the encoders are joined, also when this throws
    } closeFirst{line};
    bool noThreads = false;
    platform::Outcome played;
    for (int number = 0; number < frames_; ++number) {
        platform::Result<Job> job = nextJob(number);
        if (!job.ok()) {
            played = job.failure();
            break;
        }
        const bool here = noThreads || (!job.value().composited && line.drained()) ||
                          (encoders.empty() && !startEncoders(line, encoders));
        if (here) {
            noThreads = noThreads || (encoders.empty() && job.value().composited);
            played = take(finish(std::move(job.value())));
            if (played.failed())
                break;
            continue;
        }
        if (!line.push(std::move(job.value())))
            break;
    }
    line.close();
    encoders.clear();
    // A failure to take concerns an earlier frame than any failure to draw.
    return line.failure().failed() ? line.failure() : played;
}

} // namespace tavrix::import

#pragma once

#include "import/GifCanvas.h"
#include "import/GifFrameSplitter.h"
#include "import/GifPictureEncoder.h"
#include "platform/Result.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tavrix::import {

// One frame as played: its number from 0, the bytes of its GIF file and its delay.
struct PlayedFrame {
    int number = 0;
    std::vector<std::byte> file;
    std::uint16_t delay = 0; // hundredths of a second
};

// Plays an animated GIF and gives every frame as a GIF file of its own that shows the whole
// frame: a frame that stands alone keeps its own bytes; any other is the picture a viewer shows
// at that moment, since most GIFs store after their first frame only what changed.
class GifFramePlayer {
public:
    // Where composited frames are encoded and taken: on other threads beside the playing (the
    // files are the same either way, and taken in frame order), or on the caller's.
    enum class Encoding { OtherThreads, SameThread };

    explicit GifFramePlayer(Encoding encoding = Encoding::OtherThreads) : encoding_(encoding) {}

    // Takes the bytes (they must outlive the player) and gives the number of frames, or why they
    // are not a GIF that can be walked. Playing starts at the first frame.
    platform::Result<int> load(platform::Bytes gif);

    // What receives each frame, in frame order; a failure stops the play.
    using Take = std::function<platform::Outcome(PlayedFrame&&)>;
    // Plays the frames counted and gives each to `take`, in frame order and on one thread at a
    // time (not necessarily the caller's). Stops at the first frame that cannot be drawn or the
    // first failure of `take`, and gives it; the frames before it have been taken.
    platform::Outcome play(const Take& take);

private:
    // The next frame's file, or the composited picture to encode into it.
    struct Job {
        PlayedFrame frame;
        bool composited = false;
        IndexedPicture picture;
    };
    platform::Result<Job> nextJob(int number);
    static PlayedFrame finish(Job&& job);
    platform::Outcome playOnOneThread(const Take& take);

    Encoding encoding_;
    int frames_ = 0;
    GifFrameSplitter splitter_;
    std::optional<GifCanvas> canvas_;
    GifPictureEncoder encoder_;
};

} // namespace tavrix::import

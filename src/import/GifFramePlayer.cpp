#include "import/GifFramePlayer.h"

namespace tavrix::import {

int GifFramePlayer::load(platform::Bytes gif) {
    canvas_.reset();
    broken_.reset();
    const int frames = splitter_.load(gif);
    if (frames > 0)
        canvas_.emplace(gif);
    return frames;
}

platform::Result<std::vector<std::byte>> GifFramePlayer::nextFrameFile() {
    const std::optional<GifFrame> frame = splitter_.nextGraphicBlock();
    if (!frame || !canvas_)
        return platform::Failure{"", "has no further frame"};
    GifCanvas& canvas = *canvas_;
    std::vector<std::byte> file;
    if (canvas.standsAlone(*frame)) {
        file = splitter_.frameFile(*frame);
        // Later frames may need it; only they fail when it cannot be drawn.
        if (platform::Outcome failed = canvas.draw(*frame))
            broken_ = std::move(failed);
    } else {
        if (broken_)
            return *broken_;
        if (platform::Outcome failed = canvas.draw(*frame))
            return *failed;
        file = encoder_.encode(canvas.width(), canvas.height(), canvas.pixels(), canvas.colours(),
                               canvas.delay(*frame));
    }
    canvas.dispose(*frame);
    return file;
}

} // namespace tavrix::import

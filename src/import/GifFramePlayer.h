#pragma once

#include "import/GifCanvas.h"
#include "import/GifFrameSplitter.h"
#include "import/GifPictureEncoder.h"
#include "platform/Result.h"

#include <optional>
#include <vector>

namespace tavrix::import {

// Plays an animated GIF and gives every frame as a GIF file of its own that shows the whole
// frame: a frame that stands alone keeps its own bytes; any other is the picture a viewer shows
// at that moment, since most GIFs store after their first frame only what changed.
class GifFramePlayer {
public:
    // Takes the bytes (they must outlive the player) and gives the number of frames, 0 when they
    // are not a GIF. Playing starts at the first frame.
    int load(platform::Bytes gif);
    // The next frame's file; call it once for each frame counted. A failure when the frame
    // cannot be drawn.
    platform::Result<std::vector<std::byte>> nextFrameFile();

private:
    GifFrameSplitter splitter_;
    std::optional<GifCanvas> canvas_;
    GifPictureEncoder encoder_;
    // Why the canvas could not be kept, when a frame was too large to draw.
    platform::Outcome broken_;
};

} // namespace tavrix::import

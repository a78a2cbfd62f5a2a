#pragma once

#include "GifBuilder.h"

namespace tavrix::testing {

// An animated GIF as players find them: 640 x 421, after the first whole frame only a changed
// rectangle with see-through corners, each frame with a local colour table of 256 colours, so
// that every frame must be composited and its colours reduced again.
inline constexpr int kPlayerGifWidth = 640;
inline constexpr int kPlayerGifHeight = 421;
GifBuilder playerGif(int frames);

} // namespace tavrix::testing

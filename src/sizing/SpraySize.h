#pragma once

#include "sizing/SingleFit.h"

#include <cstdint>

namespace tavrix::sizing {

// A picture's sides in pixels, upright, as its header tells them; 0 where unknown.
struct PictureSides {
    std::int64_t width = 0;
    std::int64_t height = 0;

    bool operator==(const PictureSides&) const = default;
};

// Everything that decides the size of one spray: a single picture, or an animation of the frame
// list.
struct SprayShape {
    bool animated = false;
    // A single spray's picture; an animation's first frame, whose spray sides every frame takes
    // unless a frame size is chosen.
    PictureSides picture;
    int entries = 1;         // an animation's frame list entries
    int chosenFrameSize = 0; // an animation's frame side; 0 = none chosen
    int frameStep = 1;       // an animation keeps every frameStep-th entry from the first
    bool asIs = false;       // a single spray keeps the size rule's sides even over the limit
    std::int64_t limit = 0;  // the limit chosen: single sprays are fitted under it
    TextureFormat format = TextureFormat::Standard; // how the pictures are stored
};

// A spray as the build makes it: the sides of its frames, their number and the exact size of
// its texture file.
struct SpraySize {
    SpraySides sides;       // 0 x 0 when no spray can be made of the picture
    int frames = 0;         // 1 for a single spray
    std::int64_t bytes = 0; // 0 when no spray can be made
    std::int64_t limit = 0;

    bool operator==(const SpraySize&) const = default;
    bool buildable() const { return sides.width > 0 && sides.height > 0 && frames > 0; }
    // The game refuses it: the build warns.
    bool overLimit() const { return bytes > limit; }
};

// The spray sides the size rule gives a picture, before any fit; 0 for a side it cannot make.
SpraySides ruleSides(PictureSides picture);

// The one truth of a spray's size: the sides, frames and bytes that the build makes of `shape`.
// Single sprays over the limit are fitted to the largest sides under it unless kept as they are;
// an animation is never fitted here (the fit window chooses its frame size and step).
SpraySize builtSize(const SprayShape& shape);

// Whole KB, rounded to the nearest, as windows show a spray's bytes.
std::int64_t wholeKilobytes(std::int64_t bytes);

} // namespace tavrix::sizing

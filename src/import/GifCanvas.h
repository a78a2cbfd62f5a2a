#pragma once

#include "import/GifFrameSplitter.h"
#include "platform/Result.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace tavrix::import {

// The picture a viewer shows while an animated GIF plays: each frame drawn over what the earlier
// ones left, after their disposal (leave in place, restore to background, restore to previous)
// and through their transparent colour. Pixels are colour numbers (see `colours`), 0 where
// nothing was drawn yet or was cleared again: those stay transparent.
//
// A frame that stands alone is only noted (`pass`): it is decoded when a later frame needs the
// canvas, and not at all when the canvas is cleared or covered before that.
class GifCanvas {
public:
    // Screens or frames of more pixels are refused rather than allocated.
    static constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 24;

    // The GIF's bytes, whose header and global colour table the walk has checked; they must
    // outlive the canvas.
    explicit GifCanvas(platform::Bytes gif);

    std::uint16_t width() const { return width_; }
    std::uint16_t height() const { return height_; }

    // True when the frame needs nothing of the canvas: it is plain text, or an image covering
    // the whole screen through which nothing earlier shows (no transparent colour, or an empty
    // canvas). May draw the frames passed so far, to see whether the canvas is empty.
    bool standsAlone(const GifFrame& frame);
    // Takes a frame that stands alone as played, without drawing it yet.
    void pass(const GifFrame& frame);
    // Draws the frame's image over the canvas (plain text draws nothing); a failure when it, the
    // screen or a frame passed before it holds more than kMaxPixels.
    platform::Outcome draw(const GifFrame& frame);
    // What a drawn frame leaves behind for the next one, by its disposal method.
    void dispose(const GifFrame& frame);

    // One colour number per pixel of the screen, row by row.
    std::span<const std::uint32_t> pixels() const { return pixels_; }
    // The 0xRRGGBB colour of each colour number; number 0 (empty) has none.
    std::span<const std::uint32_t> colours() const { return colours_; }

private:
    struct Rect {
        std::uint32_t left = 0, top = 0, right = 0, bottom = 0; // clipped to the screen
    };
    struct Saved {
        Rect rect;
        std::vector<std::uint32_t> pixels;
        bool empty = true;
    };

    bool coversScreen(const GifFrame& frame) const;
    bool fits(const GifFrame& frame) const;
    Rect clippedRect(const GifFrame& frame) const;
    std::uint8_t disposal(const GifFrame& frame) const;
    std::optional<std::uint8_t> transparentIndex(const GifFrame& frame) const;
    // The colour number of every index of the frame's colour table.
    std::array<std::uint32_t, 256> colourNumbers(const GifFrame& frame);
    std::uint32_t colourNumber(std::uint32_t rgb);
    bool allEmpty() const;
    // Brings the canvas up to date with the frames passed; their failure, if any.
    platform::Outcome catchUp();
    platform::Outcome drawNow(const GifFrame& frame);
    void disposeNow(const GifFrame& frame);

    platform::ByteReader gif_;
    std::uint16_t width_ = 0;
    std::uint16_t height_ = 0;
    std::vector<std::uint32_t> pixels_;
    bool empty_ = true;
    std::optional<Saved> saved_;
    std::vector<std::uint32_t> colours_{0};
    std::unordered_map<std::uint32_t, std::uint32_t> numberOf_;
    std::vector<std::uint8_t> decoded_;
    // Frames passed and not drawn yet, drawn over a cleared canvas when `cleared_` is set.
    std::vector<GifFrame> passed_;
    bool cleared_ = false;
    // Why the canvas could not be kept, once a frame was too large to draw.
    platform::Outcome broken_;
};

} // namespace tavrix::import

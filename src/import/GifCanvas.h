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
    // canvas).
    bool standsAlone(const GifFrame& frame) const;
    // Draws the frame's image (plain text draws nothing); a failure when it or the screen holds
    // more than kMaxPixels.
    platform::Outcome draw(const GifFrame& frame);
    // What the frame leaves behind for the next one, by its disposal method.
    void dispose(const GifFrame& frame);

    // One colour number per pixel of the screen, row by row.
    std::span<const std::uint32_t> pixels() const { return pixels_; }
    // The 0xRRGGBB colour of each colour number; number 0 (empty) has none.
    std::span<const std::uint32_t> colours() const { return colours_; }
    // The frame's delay in hundredths of a second, 0 without a graphic control extension.
    std::uint16_t delay(const GifFrame& frame) const;

private:
    struct Rect {
        std::uint32_t left = 0, top = 0, right = 0, bottom = 0; // clipped to the screen
    };
    struct Saved {
        Rect rect;
        std::vector<std::uint32_t> pixels;
        bool empty = true;
    };

    Rect clippedRect(const GifFrame& frame) const;
    std::uint8_t disposal(const GifFrame& frame) const;
    std::optional<std::uint8_t> transparentIndex(const GifFrame& frame) const;
    // The colour number of every index of the frame's colour table.
    std::array<std::uint32_t, 256> colourNumbers(const GifFrame& frame);
    std::uint32_t colourNumber(std::uint32_t rgb);
    bool allEmpty() const;

    platform::ByteReader gif_;
    std::uint16_t width_ = 0;
    std::uint16_t height_ = 0;
    std::vector<std::uint32_t> pixels_;
    bool empty_ = true;
    std::optional<Saved> saved_;
    std::vector<std::uint32_t> colours_{0};
    std::unordered_map<std::uint32_t, std::uint32_t> numberOf_;
    std::vector<std::uint8_t> decoded_;
};

} // namespace tavrix::import

/*
 * Keeps the composited screen of an animated GIF, one colour number per pixel, where each number
 * indexes colours_, the distinct 0xRRGGBB values in the order first met. Frames reach the canvas
 * through draw, which first catches up and then draws the frame, or through pass. pass only queues
 * a frame in passed_, drops it, or marks the whole canvas for clearing, so frames are not decoded
 * until a later draw or standsAlone needs their result. catchUp replays the queue, drawing each
 * frame and then applying its disposal. broken_ keeps the first drawing failure, and empty_ tracks
 * whether the canvas is known to hold only zeros.
 */
#include "import/GifCanvas.h"

#include "config/ReaderTexts.h"
#include "import/GifLzw.h"
#include "platform/GifBlocks.h"

#include <algorithm>

namespace tavrix::import {

namespace {

// Values of the graphic control extension's flags.
constexpr std::uint8_t kRestoreBackground = 2;
constexpr std::uint8_t kRestorePrevious = 3;

// A table index that draws nothing.
constexpr std::uint32_t kSeeThrough = 0xFFFFFFFF;

// Interlaced images store every 8th row from 0, every 8th from 4, every 4th from 2, then every
// 2nd from 1: the image row of each stored row.
std::vector<std::uint32_t> storedRowOrder(std::uint32_t height, bool interlaced) {
    // Example: height 10 interlaced gives 0, 8, 4, 2, 6, 1, 3, 5, 7, 9. Either way there is
    // exactly one entry per row, so drawNow can index it by any stored row below the frame height.
    std::vector<std::uint32_t> rows;
    rows.reserve(height);
    if (!interlaced) {
        for (std::uint32_t y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    constexpr std::uint32_t kStart[] = {0, 4, 2, 1};
    constexpr std::uint32_t kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (std::uint32_t y = kStart[pass]; y < height; y += kStep[pass])
            rows.push_back(y);
    return rows;
}

} // namespace

// Width and height come from the logical screen descriptor at bytes 6 and 8; a file too short for
// them gives 0.
GifCanvas::GifCanvas(platform::Bytes gif)
    : gif_(gif), width_(gif_.u16(6).value_or(0)), height_(gif_.u16(8).value_or(0)) {}

// Disposal is bits 2 to 4 of the packed byte: 0x09 gives (0x09 >> 2) & 7 = 2, restore background.
// A frame without a graphic control extension gets 0.
std::uint8_t GifCanvas::disposal(const GifFrame& frame) const {
    if (!frame.graphicControl)
        return 0;
    return (gif_.u8(*frame.graphicControl + 3).value_or(0) >> 2) & 0x07;
}

// The transparent index is byte 6 of the extension, read only when bit 0 of the packed byte is set
// (0x09 has it set).
std::optional<std::uint8_t> GifCanvas::transparentIndex(const GifFrame& frame) const {
    if (!frame.graphicControl || (gif_.u8(*frame.graphicControl + 3).value_or(0) & 1) == 0)
        return std::nullopt;
    return gif_.u8(*frame.graphicControl + 6).value_or(0);
}

// The image descriptor holds left, top, width and height as 16-bit values at offsets 1, 3, 5 and 7
// from frame.picture, and each edge is clamped to the screen. Example: on a 100-wide screen, left
// 90 and width 20 give right 110, clamped to 100.
GifCanvas::Rect GifCanvas::clippedRect(const GifFrame& frame) const {
    const std::uint32_t left = gif_.u16(frame.picture + 1).value_or(0);
    const std::uint32_t top = gif_.u16(frame.picture + 3).value_or(0);
    const std::uint32_t right = left + gif_.u16(frame.picture + 5).value_or(0);
    const std::uint32_t bottom = top + gif_.u16(frame.picture + 7).value_or(0);
    return {std::min<std::uint32_t>(left, width_), std::min<std::uint32_t>(top, height_),
            std::min<std::uint32_t>(right, width_), std::min<std::uint32_t>(bottom, height_)};
}

bool GifCanvas::coversScreen(const GifFrame& frame) const {
    // Fields are compared as read, so a descriptor cut short never covers the screen.
    return gif_.u16(frame.picture + 1) == 0 && gif_.u16(frame.picture + 3) == 0 &&
           gif_.u16(frame.picture + 5) == width_ && gif_.u16(frame.picture + 7) == height_;
}

bool GifCanvas::fits(const GifFrame& frame) const {
    const std::uint64_t area = std::uint64_t{gif_.u16(frame.picture + 5).value_or(0)} *
                               gif_.u16(frame.picture + 7).value_or(0);
    // Plain text is never decoded, so its own size does not matter; the screen must still fit,
    // because drawNow allocates it for every frame.
    return std::uint64_t{width_} * height_ <= kMaxPixels && (frame.plainText || area <= kMaxPixels);
}

// A frame stands alone when what it shows depends on no earlier frame: plain text, or a
// full-screen frame that is either opaque or drawn over an empty canvas. Checking for an empty
// canvas needs catchUp, which draws the queued frames now; a failure there counts as not standing
// alone.
bool GifCanvas::standsAlone(const GifFrame& frame) {
    if (frame.plainText)
        return true;
    if (!coversScreen(frame))
        return false;
    if (!transparentIndex(frame))
        return true;
    // Through its transparent pixels shows what the frames before left: nothing only when the
    // canvas is empty.
    if (catchUp().failed())
        return false;
    return empty_;
}

void GifCanvas::pass(const GifFrame& frame) {
    if (!fits(frame)) {
        passed_.push_back(frame); // drawing it reports the failure, when a frame needs that
        return;
    }
    const std::uint8_t method = disposal(frame);
    // Plain text draws nothing, and a restore-previous frame is undone by its own disposal, so
    // neither changes what later frames see.
    if (frame.plainText || method == kRestorePrevious)
        return; // leaves the canvas as it found it
    if (method == kRestoreBackground && coversScreen(frame)) {
        // Leaves nothing: what came before no longer matters.
        passed_.clear();
        // Dropping the queue is enough: catchUp fills the canvas with 0 before any later frame,
        // which matches drawing this frame and then clearing it.
        cleared_ = true;
        return;
    }
    passed_.push_back(frame);
}

platform::Outcome GifCanvas::catchUp() {
    // A failure stays: once a frame could not be drawn, every later catchUp and draw returns it.
    if (broken_.failed())
        return broken_;
    // Clearing comes first because pass empties the queue when it sets cleared_, so every queued
    // frame came after the clear.
    if (cleared_) {
        std::fill(pixels_.begin(), pixels_.end(), 0);
        empty_ = true;
        cleared_ = false;
    }
    for (const GifFrame& frame : passed_) {
        if (platform::Outcome failed = drawNow(frame); failed.failed()) {
            broken_ = std::move(failed);
            break;
        }
        dispose(frame);
    }
    // Frames after a failed one are dropped with the rest of the queue.
    passed_.clear();
    return broken_;
}

// Numbers are handed out in the order colours are first met: 0x000000, 0xFF0000, then 0x000000
// again give 0, 1, 0.
std::uint32_t GifCanvas::colourNumber(std::uint32_t rgb) {
    const auto [it, added] =
        numberOf_.try_emplace(rgb, static_cast<std::uint32_t>(colours_.size()));
    if (added)
        colours_.push_back(rgb);
    return it->second;
}

std::array<std::uint32_t, 256> GifCanvas::colourNumbers(const GifFrame& frame) {
    // The image's local table, else the global one. Indices past the table show black.
    const std::uint8_t localFlags = gif_.u8(frame.picture + 9).value_or(0);
    std::uint64_t at = frame.picture + 10;
    std::uint64_t entries = platform::gifColourTableEntries(localFlags);
    if (entries == 0) {
        // The global colour table starts right after the 13-byte header and logical screen
        // descriptor, and byte 10 holds its flags.
        at = 13;
        entries = platform::gifColourTableEntries(gif_.u8(10).value_or(0));
    }
    std::array<std::uint32_t, 256> numbers{};
    const std::uint32_t black = colourNumber(0);
    for (std::uint64_t i = 0; i < numbers.size(); ++i) {
        // An entry that runs past the end of the file also shows black.
        const auto rgb = i < entries ? gif_.bytes(at + 3 * i, 3) : std::nullopt;
        numbers[i] = rgb ? colourNumber(static_cast<std::uint32_t>((*rgb)[0]) << 16 |
                                        static_cast<std::uint32_t>((*rgb)[1]) << 8 |
                                        static_cast<std::uint32_t>((*rgb)[2]))
                         : black;
    }
    // The transparent index overrides whatever colour the table gives it.
    if (const auto transparent = transparentIndex(frame))
        numbers[*transparent] = kSeeThrough;
    return numbers;
}

platform::Outcome GifCanvas::draw(const GifFrame& frame) {
    if (platform::Outcome failed = catchUp(); failed.failed())
        return failed;
    return drawNow(frame);
}

platform::Outcome GifCanvas::drawNow(const GifFrame& frame) {
    const std::uint64_t screen = std::uint64_t{width_} * height_;
    const std::uint32_t frameWidth = gif_.u16(frame.picture + 5).value_or(0);
    const std::uint32_t frameHeight = gif_.u16(frame.picture + 7).value_or(0);
    const std::uint64_t area = std::uint64_t{frameWidth} * frameHeight;
    if (!fits(frame)) {
        empty_ = false; // not known any more: later frames must not count on it
        return config::keyedFailure("", config::lang::kReaderGifTooLarge,
                                    "is too large to import: more than %1 pixels",
                                    {std::to_string(kMaxPixels)});
    }
    // The screen is allocated on the first frame that fits and kept afterwards, so earlier
    // drawings survive.
    if (pixels_.size() != screen)
        pixels_.assign(static_cast<std::size_t>(screen), 0);
    const Rect rect = clippedRect(frame);
    // The area about to be drawn is saved, together with empty_, before drawing, so that dispose
    // can put it back.
    if (disposal(frame) == kRestorePrevious) {
        Saved saved{rect, {}, empty_};
        for (std::uint32_t y = rect.top; y < rect.bottom; ++y) {
            const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
            saved.pixels.insert(saved.pixels.end(), row + rect.left, row + rect.right);
        }
        saved_ = std::move(saved);
    }
    if (frame.plainText)
        return {}; // text is left to viewers that render it; nearly none do

    const std::uint8_t flags = gif_.u8(frame.picture + 9).value_or(0);
    const std::uint64_t dataAt = frame.picture + 10 + platform::gifColourTableBytes(flags);
    const std::array<std::uint32_t, 256> numbers = colourNumbers(frame);
    decoded_.resize(static_cast<std::size_t>(area));
    // count is how many pixels decodeGifPixels produced; only the rows, or the part of a row,
    // within it are drawn.
    const std::uint64_t count = decodeGifPixels(*gif_.bytes(dataAt, frame.end - dataAt), decoded_);
    // A picture cut short shows the rows it holds and leaves the rest as it was.
    const std::vector<std::uint32_t> rows = storedRowOrder(frameHeight, (flags & 0x40) != 0);
    const std::uint32_t left = gif_.u16(frame.picture + 1).value_or(0);
    const std::uint32_t top = gif_.u16(frame.picture + 3).value_or(0);
    bool drew = false;
    // Each stored row starts at stored * frameWidth in decoded_, and rows maps it to its image
    // row.
    for (std::uint64_t stored = 0; stored * frameWidth < count; ++stored) {
        const std::uint64_t y = top + std::uint64_t{rows[stored]};
        // Rows below the clipped bottom are skipped, and a frame lying wholly to the right of the
        // screen draws nothing.
        if (y >= rect.bottom || rect.left >= rect.right)
            continue;
        const std::uint8_t* source = decoded_.data() + stored * frameWidth;
        const std::uint64_t inRow =
            std::min<std::uint64_t>(frameWidth, count - stored * frameWidth);
        // Columns past the screen's right edge are cut off: on a 100-wide screen, left 90 and
        // width 20 keep 10 pixels. A partial last row also stops at inRow.
        const std::uint64_t end = std::min<std::uint64_t>(rect.right - left, inRow);
        std::uint32_t* target = pixels_.data() + y * width_ + left;
        for (std::uint64_t x = 0; x < end; ++x) {
            const std::uint32_t number = numbers[source[x]];
            // Transparent pixels leave what is already there.
            if (number != kSeeThrough) {
                target[x] = number;
                drew = true;
            }
        }
    }
    // empty_ only turns false here; a frame made only of transparent pixels leaves it as it was.
    if (drew)
        empty_ = false;
    return {};
}

void GifCanvas::dispose(const GifFrame& frame) {
    const std::uint8_t method = disposal(frame);
    // Only a save that drawNow made for a restore-previous frame is put back.
    if (method == kRestorePrevious && saved_) {
        const Saved& saved = *saved_;
        auto from = saved.pixels.begin();
        const std::uint32_t rowLength = saved.rect.right - saved.rect.left;
        for (std::uint32_t y = saved.rect.top; y < saved.rect.bottom; ++y, from += rowLength)
            std::copy(from, from + rowLength,
                      pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_ + saved.rect.left);
        empty_ = saved.empty;
    } else if (method == kRestoreBackground && !frame.plainText && !pixels_.empty()) {
        // Restoring to the background clears to transparent, as browsers do.
        const Rect rect = clippedRect(frame);
        for (std::uint32_t y = rect.top; y < rect.bottom; ++y) {
            const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
            std::fill(row + rect.left, row + rect.right, 0);
        }
        // A canvas already empty stays empty; only otherwise is the whole canvas scanned.
        empty_ = empty_ || allEmpty();
    }
    // The save is dropped after every disposal, so it never applies to a later frame.
    saved_.reset();
}

// Zero is the value the canvas is filled and cleared with.
bool GifCanvas::allEmpty() const {
    return std::all_of(pixels_.begin(), pixels_.end(), [](std::uint32_t p) { return p == 0; });
}

} // namespace tavrix::import

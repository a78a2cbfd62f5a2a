// The file written:
//   "GIF89a", screen width and height, flags 0xF0 | (table bits - 1), background 0, aspect 0
//   global colour table, 3 x 2^bits bytes (unused entries black)
//   graphic control extension: 21 F9 04, flags (bit 0: transparent), delay, index, 00
//   image descriptor: 2C, left 0, top 0, width, height, flags 0 (not interlaced, no table)
//   LZW pixel data, trailer 3B
#include "import/GifPictureEncoder.h"

#include "import/ColourQuantizer.h"
#include "import/GifLzw.h"
#include "platform/ByteReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

namespace tavrix::import {

namespace {

// The largest GIF colour table; keeping to it lets every table index fit in one byte.
constexpr std::size_t kMaxTable = 256;

void put(std::vector<std::byte>& out, std::initializer_list<std::uint8_t> bytes) {
    for (const std::uint8_t b : bytes)
        out.push_back(static_cast<std::byte>(b));
}

// The smallest number of bits (1 to 8) that numbers `entries` table entries.
int tableBits(std::size_t entries) {
    // Starting at 1 keeps the smallest table at two entries. For example, 0 or 1 entries give 1, 3
    // entries give 2 (a table of 4), and 256 give 8.
    int bits = 1;
    while ((std::size_t{1} << bits) < entries)
        ++bits;
    return bits;
}

} // namespace

// A number counts as seen this pass only when its seenIn_ entry equals pass_. Bumping pass_
// therefore forgets the previous picture without clearing the arrays. Fresh entries are 0, and
// pass_ is never 0 after this call, so they never match.
void GifPictureEncoder::startPass(std::size_t colourCount) {
    if (seenIn_.size() < colourCount) {
        seenIn_.resize(colourCount, 0);
        slot_.resize(colourCount, 0);
    }
    if (++pass_ == 0) { // wrapped: forget every earlier pass
        std::fill(seenIn_.begin(), seenIn_.end(), 0);
        pass_ = 1;
    }
    used_.clear();
}

bool GifPictureEncoder::indexExactly(std::span<const std::uint32_t> pixels,
                                     IndexedPicture& picture) {
    // Runs of one colour number reuse the last index and skip the lookups.
    std::uint32_t last = 0;
    std::uint8_t lastIndex = 0;
    bool haveLast = false;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t number = pixels[i];
        if (!haveLast || number != last) {
            // Every number must be below colours.size(), which startPass sized the arrays to.
            if (seenIn_[number] != pass_) {
                // The 257th distinct number ends the exact attempt. The indices written so far are
                // overwritten by indexQuantized.
                if (used_.size() == kMaxTable)
                    return false;
                seenIn_[number] = pass_;
                // Slots follow first appearance and become the table indices. Pixels 5,5,0,7 give
                // used_ {5,0,7} and indices 0,0,1,2.
                slot_[number] = static_cast<std::uint32_t>(used_.size());
                used_.push_back(number);
            }
            last = number;
            lastIndex = static_cast<std::uint8_t>(slot_[number]);
            haveLast = true;
        }
        picture.indices[i] = lastIndex;
    }
    return true;
}

void GifPictureEncoder::indexQuantized(std::span<const std::uint32_t> pixels,
                                       std::span<const std::uint32_t> colours,
                                       IndexedPicture& picture) {
    // indexExactly has left its marks in seenIn_ and used_, so a new pass is needed before
    // counting again.
    startPass(colours.size());
    std::vector<WeightedColour> weighted;
    for (const std::uint32_t number : pixels) {
        if (seenIn_[number] != pass_) {
            seenIn_[number] = pass_;
            slot_[number] = static_cast<std::uint32_t>(used_.size());
            used_.push_back(number);
            // `weighted` is filled in slot order, so a number's slot is also its position here.
            weighted.push_back({colours[number], 0});
        }
        ++weighted[slot_[number]].weight;
    }
    // One table entry is held back for transparency, so the median cut gets at most 255.
    const bool anyEmpty = seenIn_[0] == pass_;
    if (anyEmpty) // the empty number is no colour
        weighted[slot_[0]].weight = 0;
    // Only the empty number's entry has weight 0, so this keeps it out of the palette input.
    std::erase_if(weighted, [](const WeightedColour& c) { return c.weight == 0; });
    std::vector<std::uint32_t>& table = picture.table;
    table = medianCutPalette(std::move(weighted), anyEmpty ? kMaxTable - 1 : kMaxTable);
    if (anyEmpty) {
        // The transparent index comes after the quantized colours, and its table entry is black.
        picture.transparent = static_cast<int>(table.size());
        table.push_back(0);
    }
    // Each colour number used gets the index of its nearest table colour.
    const NearestColour nearest(
        std::span<const std::uint32_t>(table).first(table.size() - (anyEmpty ? 1 : 0)));
    // The nearest-colour search leaves out the transparent entry, so no visible colour can be
    // mapped to it.
    std::vector<std::uint8_t> indexOf(used_.size());
    for (std::size_t s = 0; s < used_.size(); ++s)
        indexOf[s] = static_cast<std::uint8_t>(
            used_[s] == 0 ? picture.transparent : static_cast<int>(nearest(colours[used_[s]])));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        picture.indices[i] = indexOf[slot_[pixels[i]]];
}

IndexedPicture GifPictureEncoder::index(std::uint16_t width, std::uint16_t height,
                                        std::span<const std::uint32_t> pixels,
                                        std::span<const std::uint32_t> colours,
                                        std::uint16_t delay) {
    IndexedPicture picture{width, height, {}, -1, std::vector<std::uint8_t>(pixels.size()), delay};
    startPass(colours.size());
    if (indexExactly(pixels, picture)) {
        // The exact table is in first-seen order; number 0 becomes a black entry and marks the
        // transparent index.
        for (const std::uint32_t number : used_) {
            if (number == 0)
                picture.transparent = static_cast<int>(picture.table.size());
            picture.table.push_back(number == 0 ? 0 : colours[number]);
        }
    } else {
        indexQuantized(pixels, colours, picture);
    }
    return picture;
}

std::vector<std::byte> encodeGifFile(const IndexedPicture& picture) {
    // Three colours give 2 bits, a 4-entry global table whose last entry is written black.
    const int bits = tableBits(picture.table.size());
    // -1 is written as 0 here; the control flag then says no transparency.
    const auto transparent = static_cast<std::uint8_t>(std::max(picture.transparent, 0));
    std::array<std::byte, 13> screen{};
    std::memcpy(screen.data(), "GIF89a", 6);
    platform::storeU16(&screen[6], picture.width);
    platform::storeU16(&screen[8], picture.height);
    // Per the GIF format, 0xF0 sets a global table with 8-bit colour resolution, unsorted; the low
    // three bits give the table size.
    screen[10] = static_cast<std::byte>(0xF0 | (bits - 1));
    std::array<std::byte, 8> control{
        std::byte{0x21}, std::byte{0xF9}, std::byte{4},
        std::byte{picture.transparent >= 0 ? std::uint8_t{1} : std::uint8_t{0}}};
    platform::storeU16(&control[4], picture.delay);
    control[6] = static_cast<std::byte>(transparent);
    // Value-initialisation leaves left, top and the flags at zero.
    std::array<std::byte, 10> descriptor{std::byte{0x2C}};
    platform::storeU16(&descriptor[5], picture.width);
    platform::storeU16(&descriptor[7], picture.height);

    std::vector<std::byte> file;
    file.reserve(picture.indices.size() / 2 + 1024);
    file.insert(file.end(), screen.begin(), screen.end());
    for (std::size_t i = 0; i < (std::size_t{1} << bits); ++i) {
        const std::uint32_t rgb = i < picture.table.size() ? picture.table[i] : 0;
        put(file, {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                   static_cast<std::uint8_t>(rgb)});
    }
    file.insert(file.end(), control.begin(), control.end());
    file.insert(file.end(), descriptor.begin(), descriptor.end());
    // GIF needs an LZW minimum code size of at least 2, even when the table has 1 bit.
    encodeGifPixels(picture.indices, std::max(bits, 2), file);
    // The trailer byte ends the file after the single image.
    put(file, {0x3B});
    return file;
}

} // namespace tavrix::import

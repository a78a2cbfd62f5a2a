#pragma once

#include "platform/ByteReader.h"
#include "platform/Result.h"

#include <cstdint>

namespace tavrix::compiler {

struct TargaInfo {
    int width = 0;
    int height = 0;
};

// What the 18-byte header says about the picture, once it passed the check: a picture type
// FreeImage knows and that our decoder reads.
struct TargaHeader {
    int type = 0; // 1 colour-mapped, 2 true-colour, 3 grey
    bool runLength = false;
    int width = 0;
    int height = 0;
    int pixelBytes = 0;
    bool rightToLeft = false;
    bool topToBottom = false;
    unsigned mapFirst = 0;
    unsigned mapLength = 0; // entries; 0 without a colour map
    int mapEntryBytes = 0;
    std::uint64_t mapOffset = 0;   // after the header and the image id
    std::uint64_t pixelOffset = 0; // after the colour map
};

// The one reader of a Targa header; the failure gives the reason and names no file.
platform::Result<TargaHeader> readTargaHeader(platform::Bytes data);

// Walks the stored pixels of a picture whose header passed: raw, or run-length packets to the
// last pixel, handing `put` each stored pixel in file order. Fails when the data ends first or a
// packet runs past the last pixel.
template <typename Put>
platform::Outcome walkTargaPixels(const TargaHeader& header, const platform::ByteReader& reader,
                                  Put&& put);

// Checks that the bytes are a whole Targa picture before a decoder reads them: the header, a
// colour map and pixel data that lie within the file (run-length packets walked to the last
// pixel).
platform::Result<TargaInfo> checkTarga(platform::Bytes data);

// The same for the 18-byte header alone, for reading a picture's size from the start of its file:
// the pixel data is not looked at.
platform::Result<TargaInfo> checkTargaHeader(platform::Bytes data);

inline constexpr const char* kTargaTruncated = "the Targa picture is truncated";

template <typename Put>
platform::Outcome walkTargaPixels(const TargaHeader& header, const platform::ByteReader& reader,
                                  Put&& put) {
    std::uint64_t pixels = std::uint64_t(header.width) * std::uint64_t(header.height);
    const std::uint64_t pixelBytes = static_cast<std::uint64_t>(header.pixelBytes);
    if (!header.runLength) {
        const auto stored = reader.bytes(header.pixelOffset, pixels * pixelBytes);
        if (!stored)
            return platform::Failure{"", kTargaTruncated};
        for (std::uint64_t at = 0; at < stored->size(); at += pixelBytes)
            put(stored->data() + at);
        return {};
    }
    std::uint64_t offset = header.pixelOffset;
    while (pixels > 0) {
        const auto count = reader.u8(offset);
        if (!count)
            return platform::Failure{"", kTargaTruncated};
        const std::uint64_t run = (*count & 0x7Fu) + 1u;
        const bool repeated = (*count & 0x80u) != 0;
        const auto stored = reader.bytes(offset + 1, repeated ? pixelBytes : run * pixelBytes);
        if (!stored)
            return platform::Failure{"", kTargaTruncated};
        // Other decoders write a packet's pixels without looking at the end of the picture.
        if (run > pixels)
            return platform::Failure{
                "", "the Targa picture's run-length data runs past its last pixel"};
        for (std::uint64_t i = 0; i < run; ++i)
            put(stored->data() + (repeated ? 0 : i * pixelBytes));
        offset += 1 + stored->size();
        pixels -= run;
    }
    return {};
}

} // namespace tavrix::compiler

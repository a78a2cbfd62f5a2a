// Decodes the Targa pictures that checkTarga accepts (layout drawn in TargaCheck.cpp): colour-
// mapped 8-bit, true-colour 15/16/24/32-bit and grey 8-bit, each raw or run-length encoded.
// Our own decoder rather than the image library's: the compiler reads files it is handed, and
// this one reads only within the bytes it was given.
#include "compiler/TargaDecoder.h"

#include <array>
#include <cstdint>

namespace tavrix::compiler {

namespace {

using Colour = std::array<std::uint8_t, 4>; // R, G, B, A

std::uint8_t widen5(unsigned value) {
    return static_cast<std::uint8_t>((value << 3) | (value >> 2));
}

// A colour stored in `bytes` bytes (15/16-bit A1R5G5B5 with the alpha bit unused, as the image
// library reads it; 24-bit BGR; 32-bit BGRA).
Colour colourOf(const std::byte* at, int bytes) {
    const auto byte = [at](int i) { return std::to_integer<std::uint8_t>(at[i]); };
    switch (bytes) {
    case 2: {
        const unsigned value = byte(0) | byte(1) << 8;
        return {widen5(value >> 10 & 31), widen5(value >> 5 & 31), widen5(value & 31), 255};
    }
    case 3:
        return {byte(2), byte(1), byte(0), 255};
    case 4:
        return {byte(2), byte(1), byte(0), byte(3)};
    default:
        return {byte(0), byte(0), byte(0), 255};
    }
}

// The colour map by index; entries it does not hold are opaque black.
platform::Result<std::array<Colour, 256>> readColourMap(const TargaHeader& header,
                                                        const platform::ByteReader& reader) {
    std::array<Colour, 256> map;
    map.fill({0, 0, 0, 255});
    const auto bytes =
        reader.bytes(header.mapOffset, std::uint64_t{header.mapLength} * header.mapEntryBytes);
    if (!bytes)
        return platform::Failure{"", kTargaTruncated};
    for (unsigned i = 0; i < header.mapLength && header.mapFirst + i < map.size(); ++i)
        map[header.mapFirst + i] =
            colourOf(bytes->data() + std::uint64_t{i} * header.mapEntryBytes, header.mapEntryBytes);
    return map;
}

class PixelSink {
public:
    PixelSink(const TargaHeader& header, const std::array<Colour, 256>& map)
        : header_(header), map_(map), image_(header.width, header.height) {}

    void put(const std::byte* stored) {
        const Colour colour = convert(stored);
        const int column = static_cast<int>(next_ % header_.width);
        const int row = static_cast<int>(next_ / header_.width);
        const int x = header_.rightToLeft ? header_.width - 1 - column : column;
        const int y = header_.topToBottom ? row : header_.height - 1 - row;
        std::uint8_t* target = image_.pixel(x, y);
        for (int i = 0; i < 4; ++i)
            target[i] = colour[i];
        ++next_;
    }

    Image take() { return std::move(image_); }

private:
    Colour convert(const std::byte* stored) const {
        const std::uint8_t first = std::to_integer<std::uint8_t>(stored[0]);
        if (header_.type == 1)
            return map_[first];
        if (header_.type == 3)
            return {first, first, first, 255};
        return colourOf(stored, header_.pixelBytes);
    }

    const TargaHeader& header_;
    const std::array<Colour, 256>& map_;
    Image image_;
    std::uint64_t next_ = 0;
};

} // namespace

platform::Result<Image> decodeTargaPixels(const TargaHeader& header, platform::Bytes data) {
    const platform::ByteReader reader(data);
    std::array<Colour, 256> map{};
    if (header.type == 1) {
        auto read = readColourMap(header, reader);
        if (!read.ok())
            return read.failure();
        map = read.value();
    }
    PixelSink sink(header, map);
    if (platform::Outcome failed =
            walkTargaPixels(header, reader, [&sink](const std::byte* stored) { sink.put(stored); });
        failed.failed())
        return failed.failure();
    return sink.take();
}

} // namespace tavrix::compiler

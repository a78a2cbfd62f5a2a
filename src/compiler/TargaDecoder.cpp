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

struct Layout {
    int type = 0; // 1 colour-mapped, 2 true-colour, 3 grey
    bool runLength = false;
    int width = 0;
    int height = 0;
    int pixelBytes = 0;
    bool rightToLeft = false;
    bool topToBottom = false;
    std::uint64_t pixelOffset = 0;
};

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
std::optional<std::array<Colour, 256>> readColourMap(const platform::ByteReader& reader,
                                                     std::uint64_t offset, unsigned first,
                                                     unsigned length, int entryBytes) {
    std::array<Colour, 256> map;
    map.fill({0, 0, 0, 255});
    const auto bytes = reader.bytes(offset, std::uint64_t{length} * entryBytes);
    if (!bytes)
        return std::nullopt;
    for (unsigned i = 0; i < length && first + i < map.size(); ++i)
        map[first + i] = colourOf(bytes->data() + std::uint64_t{i} * entryBytes, entryBytes);
    return map;
}

class PixelSink {
public:
    PixelSink(const Layout& layout, const std::array<Colour, 256>& map)
        : layout_(layout), map_(map), image_(layout.width, layout.height) {}

    std::uint64_t left() const { return total() - next_; }

    void put(const std::byte* stored) {
        const Colour colour = convert(stored);
        const int column = static_cast<int>(next_ % layout_.width);
        const int row = static_cast<int>(next_ / layout_.width);
        const int x = layout_.rightToLeft ? layout_.width - 1 - column : column;
        const int y = layout_.topToBottom ? row : layout_.height - 1 - row;
        std::uint8_t* target = image_.pixel(x, y);
        for (int i = 0; i < 4; ++i)
            target[i] = colour[i];
        ++next_;
    }

    Image take() { return std::move(image_); }

private:
    std::uint64_t total() const {
        return static_cast<std::uint64_t>(layout_.width) *
               static_cast<std::uint64_t>(layout_.height);
    }

    Colour convert(const std::byte* stored) const {
        const std::uint8_t first = std::to_integer<std::uint8_t>(stored[0]);
        if (layout_.type == 1)
            return map_[first];
        if (layout_.type == 3)
            return {first, first, first, 255};
        return colourOf(stored, layout_.pixelBytes);
    }

    const Layout& layout_;
    const std::array<Colour, 256>& map_;
    Image image_;
    std::uint64_t next_ = 0;
};

bool readRaw(const platform::ByteReader& reader, const Layout& layout, PixelSink& sink) {
    const std::uint64_t size = sink.left() * layout.pixelBytes;
    const auto bytes = reader.bytes(layout.pixelOffset, size);
    if (!bytes)
        return false;
    for (std::uint64_t at = 0; at < size; at += layout.pixelBytes)
        sink.put(bytes->data() + at);
    return true;
}

bool readRunLength(const platform::ByteReader& reader, const Layout& layout, PixelSink& sink) {
    std::uint64_t offset = layout.pixelOffset;
    while (sink.left() > 0) {
        const auto count = reader.u8(offset);
        if (!count)
            return false;
        const std::uint64_t run = (*count & 0x7Fu) + 1u;
        const bool repeated = (*count & 0x80u) != 0;
        const std::uint64_t size = repeated ? layout.pixelBytes : run * layout.pixelBytes;
        const auto bytes = reader.bytes(offset + 1, size);
        if (!bytes || run > sink.left())
            return false;
        for (std::uint64_t i = 0; i < run; ++i)
            sink.put(bytes->data() + (repeated ? 0 : i * layout.pixelBytes));
        offset += 1 + size;
    }
    return true;
}

} // namespace

std::optional<Image> decodeCheckedTarga(platform::Bytes data) {
    const platform::ByteReader reader(data);
    const auto idLength = reader.u8(0), mapType = reader.u8(1), imageType = reader.u8(2),
               entryBits = reader.u8(7), depth = reader.u8(16), descriptor = reader.u8(17);
    const auto mapFirst = reader.u16(3), mapLength = reader.u16(5), width = reader.u16(12),
               height = reader.u16(14);
    if (!descriptor || !height || !width || *width == 0 || *height == 0)
        return std::nullopt;
    Layout layout;
    layout.type = *imageType & 7;
    layout.runLength = (*imageType & 8) != 0;
    layout.width = *width;
    layout.height = *height;
    layout.pixelBytes = (*depth + 7) / 8;
    layout.rightToLeft = (*descriptor & 0x10) != 0;
    layout.topToBottom = (*descriptor & 0x20) != 0;
    if (layout.type < 1 || layout.type > 3 || layout.pixelBytes < 1 || layout.pixelBytes > 4 ||
        ((layout.type != 2) && layout.pixelBytes != 1))
        return std::nullopt;
    const int entryBytes = (*entryBits + 7) / 8;
    const std::uint64_t mapOffset = 18u + *idLength;
    const std::uint64_t mapSize = *mapType == 1 ? std::uint64_t{*mapLength} * entryBytes : 0;
    layout.pixelOffset = mapOffset + mapSize;

    std::array<Colour, 256> map{};
    if (layout.type == 1) {
        const auto read = readColourMap(reader, mapOffset, *mapFirst, *mapLength, entryBytes);
        if (*mapType != 1 || !read)
            return std::nullopt;
        map = *read;
    }
    PixelSink sink(layout, map);
    const bool complete =
        layout.runLength ? readRunLength(reader, layout, sink) : readRaw(reader, layout, sink);
    if (!complete)
        return std::nullopt;
    return sink.take();
}

} // namespace tavrix::compiler

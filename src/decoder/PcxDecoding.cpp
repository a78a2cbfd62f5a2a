// PCX, as ZSoft wrote it (little-endian):
//   header (128 bytes): 0 manufacturer 0x0A, 1 version, 2 encoding (1 = run-length),
//     3 bits a pixel in each plane, 4..11 left, top, right, bottom (u16, inclusive),
//     16..63 the 16-colour palette (R, G, B), 65 planes, 66 bytes of each plane's line (u16)
//   lines from the top, each plane's bytes of the line after another; run-length: a byte
//     0xC0 | n repeats the next byte n times, any other byte stands for itself
//   8 bits in one plane: 0x0C and a 256-colour palette (R, G, B) end the file
#include "compiler/PictureLimit.h"
#include "decoder/PictureDecoding.h"
#include "picture/DecoderReasons.h"
#include "picture/PictureSizes.h"
#include "platform/ByteReader.h"

#include <vector>

namespace tavrix::decoder {

namespace {

using platform::ByteReader;

constexpr std::uint64_t kHeaderBytes = 128;
constexpr std::uint64_t kPaletteBytes = 768;

platform::Failure unreadable() {
    return picture::decoderFailure({}, config::lang::kDecoderUnreadable);
}

// The stored bytes of every line, run-length decoded, or nothing when the data ends first.
std::optional<std::vector<std::uint8_t>> storedLines(const ByteReader& reader, bool runLength,
                                                     std::uint64_t total) {
    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(total));
    std::uint64_t at = kHeaderBytes;
    while (out.size() < total) {
        const auto byte = reader.u8(at++);
        if (!byte)
            return std::nullopt;
        std::uint64_t count = 1;
        std::uint8_t value = *byte;
        if (runLength && (*byte & 0xC0) == 0xC0) {
            const auto repeated = reader.u8(at++);
            if (!repeated)
                return std::nullopt;
            count = *byte & 0x3Fu;
            value = *repeated;
        }
        // A run past the last line is cut there, as other readers do.
        for (; count > 0 && out.size() < total; --count)
            out.push_back(value);
    }
    return out;
}

struct Layout {
    int bits = 0;
    int planes = 0;
    std::uint64_t lineBytes = 0; // of one plane
};

// The colour of pixel x of a line whose planes start at `line`, for the layouts with a palette.
const std::uint8_t* paletteColour(const Layout& layout, const std::uint8_t* line, int x,
                                  const std::uint8_t* palette) {
    if (layout.bits == 8)
        return palette + 3 * line[x];
    unsigned index = 0;
    for (int plane = 0; plane < layout.planes; ++plane) {
        const std::uint8_t byte = line[plane * layout.lineBytes + x / 8];
        index |= ((byte >> (7 - x % 8)) & 1u) << plane;
    }
    return palette + 3 * index;
}

} // namespace

platform::Result<compiler::Image> decodePcx(platform::Bytes data) {
    const ByteReader reader(data);
    const auto size = picture::pcxSize(data);
    if (!size.ok())
        return platform::Failure{{}, size.failure().reason};
    const auto bits = reader.u8(3);
    const auto planes = reader.u8(65);
    const auto lineBytes = reader.u16(66);
    const auto encoding = reader.u8(2);
    if (!bits || !planes || !lineBytes || !encoding)
        return unreadable();
    const std::int64_t width = size.value().width;
    const std::int64_t height = size.value().height;
    if (auto above = compiler::sizeAboveLimit(width, height, compiler::kPictureLimit))
        return platform::Failure{{}, *above};
    const Layout layout{*bits, *planes, *lineBytes};
    const bool palette8 = layout.bits == 8 && layout.planes == 1;
    const bool direct = layout.bits == 8 && (layout.planes == 3 || layout.planes == 4);
    const bool planar = layout.bits == 1 && layout.planes >= 1 && layout.planes <= 4;
    const std::uint64_t needed =
        layout.bits == 8 ? std::uint64_t(width) : (std::uint64_t(width) + 7) / 8;
    if ((!palette8 && !direct && !planar) || layout.lineBytes < needed)
        return unreadable();
    const std::uint64_t stride = layout.lineBytes * layout.planes;
    const auto lines = storedLines(reader, *encoding == 1, stride * std::uint64_t(height));
    if (!lines)
        return unreadable();

    // Black and white for one plane of one bit; the header's 16 colours for EGA's planes; the
    // 256 colours at the end for 8 bits.
    std::vector<std::uint8_t> colours(kPaletteBytes, 0);
    if (palette8) {
        if (data.size() < kHeaderBytes + kPaletteBytes + 1)
            return unreadable();
        const auto end = reader.bytes(data.size() - kPaletteBytes - 1, kPaletteBytes + 1);
        if (!end || std::to_integer<int>((*end)[0]) != 0x0C)
            return unreadable();
        for (std::uint64_t i = 0; i < kPaletteBytes; ++i)
            colours[i] = std::to_integer<std::uint8_t>((*end)[i + 1]);
    } else if (planar && layout.planes == 1) {
        colours[3] = colours[4] = colours[5] = 255;
    } else if (planar) {
        const auto header = reader.bytes(16, 48);
        for (std::uint64_t i = 0; header && i < 48; ++i)
            colours[i] = std::to_integer<std::uint8_t>((*header)[i]);
    }

    compiler::Image image(static_cast<int>(width), static_cast<int>(height));
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* line = lines->data() + stride * static_cast<std::uint64_t>(y);
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t* out = image.pixel(x, y);
            if (direct) {
                for (int c = 0; c < layout.planes; ++c)
                    out[c] = line[c * layout.lineBytes + x];
                if (layout.planes == 3)
                    out[3] = 255;
                continue;
            }
            const std::uint8_t* colour = paletteColour(layout, line, x, colours.data());
            out[0] = colour[0];
            out[1] = colour[1];
            out[2] = colour[2];
            out[3] = 255;
        }
    }
    return image;
}

} // namespace tavrix::decoder

// Targa (TGA) file layout, little-endian:
//
//   offset size  field
//   0      1     id length (bytes of the image id after the header)
//   1      1     colour map type: 0 none, 1 present
//   2      1     image type: 1 colour-mapped, 2 true-colour, 3 grey; +8 when run-length encoded
//   3      2     first colour map entry
//   5      2     colour map length (entries)
//   7      1     colour map entry size in bits (15, 16, 24, 32)
//   8      4     x and y origin (unused here)
//   12     2     width
//   14     2     height
//   16     1     pixel depth in bits
//   17     1     descriptor: bits 0-3 alpha bits, bit 4 right-to-left, bit 5 top-to-bottom
//   18     ...   image id, colour map, pixel data; an optional footer may follow
//
// Run-length data is a series of packets: a count byte c (bit 7 set: one pixel repeated
// (c & 0x7F) + 1 times; clear: (c & 0x7F) + 1 literal pixels).
#include "compiler/TargaCheck.h"

#include <cstdint>

namespace tavrix::compiler {

namespace {

constexpr std::uint64_t kHeaderSize = 18;

struct Header {
    std::uint8_t idLength, mapType, imageType, mapEntryBits, depth;
    std::uint16_t mapFirst, mapLength, width, height;
};

std::optional<Header> readHeader(const platform::ByteReader& reader) {
    if (!reader.contains(0, kHeaderSize))
        return std::nullopt;
    return Header{*reader.u8(0),  *reader.u8(1),  *reader.u8(2),   *reader.u8(7),  *reader.u8(16),
                  *reader.u16(3), *reader.u16(5), *reader.u16(12), *reader.u16(14)};
}

bool depthFits(const Header& h) {
    switch (h.imageType & 7) {
    case 1:
        return h.mapType == 1 && h.depth == 8;
    case 2:
        return h.depth == 15 || h.depth == 16 || h.depth == 24 || h.depth == 32;
    case 3:
        return h.depth == 8;
    default:
        return false;
    }
}

std::string headerProblem(const Header& h) {
    if (h.mapType > 1 || (h.imageType & ~8) < 1 || (h.imageType & ~8) > 3 || !depthFits(h))
        return "not a Targa picture";
    if (h.mapType == 1 && h.mapEntryBits != 15 && h.mapEntryBits != 16 && h.mapEntryBits != 24 &&
        h.mapEntryBits != 32)
        return "not a Targa picture (colour map entries of " + std::to_string(h.mapEntryBits) +
               " bits)";
    // Decoders keep 8-bit indices' colours in a table of 256.
    if ((h.imageType & 7) == 1 && (h.mapLength == 0 || h.mapFirst + h.mapLength > 256))
        return "the Targa picture's colour map (" + std::to_string(h.mapLength) + " entries from " +
               std::to_string(h.mapFirst) + ") does not fit 8-bit colours";
    if (h.width == 0 || h.height == 0)
        return "the Targa picture is empty (0 pixels wide or high)";
    return {};
}

constexpr const char* kTruncated = "the Targa picture is truncated";

// Walks the run-length packets from `offset` over `pixels` pixels; the problem, if any.
std::string packetProblem(const platform::ByteReader& reader, std::uint64_t offset,
                          std::uint64_t pixels, std::uint64_t pixelBytes) {
    while (pixels > 0) {
        const auto count = reader.u8(offset);
        if (!count)
            return kTruncated;
        const std::uint64_t run = (*count & 0x7Fu) + 1u;
        const std::uint64_t dataBytes = (*count & 0x80u) ? pixelBytes : run * pixelBytes;
        if (!reader.contains(offset + 1, dataBytes))
            return kTruncated;
        // Decoders write a packet's pixels without looking at the end of the picture.
        if (run > pixels)
            return "the Targa picture's run-length data runs past its last pixel";
        offset += 1 + dataBytes;
        pixels -= run;
    }
    return {};
}

// The header, when it is whole and of a picture type FreeImage knows.
platform::Result<Header> checkedHeader(const platform::ByteReader& reader) {
    const auto header = readHeader(reader);
    if (!header)
        return platform::Failure{"", "not a Targa picture (shorter than its 18-byte header)"};
    if (auto problem = headerProblem(*header); !problem.empty())
        return platform::Failure{"", problem};
    return *header;
}

} // namespace

platform::Result<TargaInfo> checkTargaHeader(platform::Bytes data) {
    const platform::Result<Header> header = checkedHeader(platform::ByteReader(data));
    if (!header.ok())
        return header.failure();
    return TargaInfo{header.value().width, header.value().height};
}

platform::Result<TargaInfo> checkTarga(platform::Bytes data) {
    const platform::ByteReader reader(data);
    const platform::Result<Header> checked = checkedHeader(reader);
    if (!checked.ok())
        return checked.failure();
    const Header& header = checked.value();

    const std::uint64_t mapBytes =
        header.mapType == 1 ? std::uint64_t{header.mapLength} * ((header.mapEntryBits + 7) / 8) : 0;
    const std::uint64_t pixelOffset = kHeaderSize + header.idLength + mapBytes;
    const std::uint64_t pixels = std::uint64_t{header.width} * header.height;
    const std::uint64_t pixelBytes = (header.depth + 7) / 8;
    std::string problem;
    if (header.imageType & 8)
        problem = packetProblem(reader, pixelOffset, pixels, pixelBytes);
    else if (!reader.contains(pixelOffset, pixels * pixelBytes))
        problem = kTruncated;
    if (!problem.empty())
        return platform::Failure{"", problem};
    return TargaInfo{header.width, header.height};
}

} // namespace tavrix::compiler

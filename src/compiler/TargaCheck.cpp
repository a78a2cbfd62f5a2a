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
#include <string>

namespace tavrix::compiler {

namespace {

constexpr std::uint64_t kHeaderSize = 18;

struct Fields {
    std::uint8_t idLength, mapType, imageType, mapEntryBits, depth, descriptor;
    std::uint16_t mapFirst, mapLength, width, height;
};

bool depthFits(const Fields& h) {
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

std::string headerProblem(const Fields& h) {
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

} // namespace

platform::Result<TargaHeader> readTargaHeader(platform::Bytes data) {
    const platform::ByteReader reader(data);
    if (!reader.contains(0, kHeaderSize))
        return platform::Failure{"", "not a Targa picture (shorter than its 18-byte header)"};
    const Fields f{*reader.u8(0),   *reader.u8(1),  *reader.u8(2),  *reader.u8(7),
                   *reader.u8(16),  *reader.u8(17), *reader.u16(3), *reader.u16(5),
                   *reader.u16(12), *reader.u16(14)};
    if (std::string problem = headerProblem(f); !problem.empty())
        return platform::Failure{"", std::move(problem)};
    TargaHeader header;
    header.type = f.imageType & 7;
    header.runLength = (f.imageType & 8) != 0;
    header.width = f.width;
    header.height = f.height;
    header.pixelBytes = (f.depth + 7) / 8;
    header.rightToLeft = (f.descriptor & 0x10) != 0;
    header.topToBottom = (f.descriptor & 0x20) != 0;
    if (f.mapType == 1) {
        header.mapFirst = f.mapFirst;
        header.mapLength = f.mapLength;
        header.mapEntryBytes = (f.mapEntryBits + 7) / 8;
    }
    header.mapOffset = kHeaderSize + f.idLength;
    header.pixelOffset = header.mapOffset + std::uint64_t{header.mapLength} * header.mapEntryBytes;
    return header;
}

platform::Result<TargaInfo> checkTargaHeader(platform::Bytes data) {
    const platform::Result<TargaHeader> header = readTargaHeader(data);
    if (!header.ok())
        return header.failure();
    return TargaInfo{header.value().width, header.value().height};
}

platform::Result<TargaInfo> checkTarga(platform::Bytes data) {
    const platform::Result<TargaHeader> header = readTargaHeader(data);
    if (!header.ok())
        return header.failure();
    if (platform::Outcome problem =
            walkTargaPixels(header.value(), platform::ByteReader(data), [](const std::byte*) {});
        problem.failed())
        return problem.failure();
    return TargaInfo{header.value().width, header.value().height};
}

} // namespace tavrix::compiler

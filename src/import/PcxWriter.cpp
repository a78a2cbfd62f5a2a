// ZSoft PCX, version 5, one 8-bit plane, run-length encoded, 256-colour palette at the end.
// All 16-bit fields little-endian.
//
//   offset  size  field
//        0     1  manufacturer 10
//        1     1  version 5
//        2     1  encoding 1 (run-length)
//        3     1  bits per pixel 8
//        4     8  left 0, top 0, right width-1, bottom height-1
//       12     4  horizontal and vertical dots per inch, 92 each
//       16    48  16-colour palette, unused (zero)
//       64     1  reserved 0
//       65     1  colour planes 1
//       66     2  bytes per line = width (odd widths stay odd)
//       68     2  palette type 1
//       70     4  screen size 0, 0
//       74    54  zero
//      128     -  rows: a byte 0xC0 + n (n = 1..63) repeats the next byte n times; any other
//                 byte below 0xC0 stands for itself. Runs never cross rows.
//   end-769    1  palette marker 12
//   end-768  768  256 x red, green, blue (entries past the colour count zero)
#include "import/PcxWriter.h"

#include "platform/ByteReader.h"
#include "platform/FileWriting.h"

#include <new>
#include <stdexcept>

namespace tavrix::import {

namespace {

constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kPaletteSize = 768;
constexpr std::byte kPaletteMarker{12};
constexpr unsigned kMaxRun = 63;
constexpr unsigned kRunFlag = 0xC0;
constexpr const char* kNoMemory = "Failed to allocate memory for the PCX image.";

void putByte(std::vector<std::byte>& out, unsigned value) {
    out.push_back(static_cast<std::byte>(value));
}

void writeRun(std::vector<std::byte>& out, std::byte value, unsigned count) {
    // A lone byte below 0xC0 needs no count; one at or above it would read as a count.
    if (count != 1 || static_cast<unsigned>(value) >= kRunFlag)
        putByte(out, kRunFlag + count);
    out.push_back(value);
}

void encodeRow(std::vector<std::byte>& out, std::span<const std::byte> row) {
    std::byte value = row[0];
    unsigned count = 1;
    for (std::size_t i = 1; i < row.size(); ++i) {
        if (row[i] == value) {
            if (++count == kMaxRun) {
                writeRun(out, value, count);
                count = 0;
            }
            continue;
        }
        if (count != 0)
            writeRun(out, value, count);
        value = row[i];
        count = 1;
    }
    if (count != 0)
        writeRun(out, value, count);
}

// Appends the 128-byte header; every field not set here stays zero.
void putHeader(std::vector<std::byte>& out, const PcxImage& image) {
    out.resize(out.size() + kHeaderSize);
    std::byte* header = out.data() + out.size() - kHeaderSize;
    header[0] = std::byte{10};
    header[1] = std::byte{5};
    header[2] = std::byte{1};
    header[3] = std::byte{8};
    platform::storeU16(header + 8, static_cast<std::uint16_t>(image.width - 1));
    platform::storeU16(header + 10, static_cast<std::uint16_t>(image.height - 1));
    platform::storeU16(header + 12, 92);
    platform::storeU16(header + 14, 92);
    header[65] = std::byte{1};
    platform::storeU16(header + 66, static_cast<std::uint16_t>(image.width));
    platform::storeU16(header + 68, 1);
}

} // namespace

const char* checkPcxImage(const PcxImage& image) {
    if (image.width == 0 || image.height == 0 || image.width > kMaxPcxWidth ||
        image.height > kMaxPcxHeight)
        return "The picture's width or height is 0 or too large for a PCX file.";
    if (image.colourCount > kMaxPcxColours)
        return "The picture's palette has more than 256 colours.";
    const std::uint64_t pixelCount = std::uint64_t{image.width} * image.height;
    if (image.pixels.size() < pixelCount || image.palette.size() < image.colourCount * 3ull)
        return "The picture's pixels or palette are incomplete.";
    return nullptr;
}

platform::Result<std::vector<std::byte>> encodePcx(const PcxImage& image) {
    if (const char* refusal = checkPcxImage(image))
        return platform::Failure{"", refusal};
    // The worst case writes every pixel as two bytes; 64-bit sides cannot wrap here.
    const std::uint64_t bound = 2 * std::uint64_t{image.width} * image.height + 1000;
    std::vector<std::byte> out;
    try {
        out.reserve(static_cast<std::size_t>(bound));
    } catch (const std::bad_alloc&) {
        return platform::Failure{"", kNoMemory};
    } catch (const std::length_error&) {
        return platform::Failure{"", kNoMemory};
    }
    putHeader(out, image);
    for (std::uint64_t row = 0; row < image.height; ++row)
        encodeRow(out,
                  image.pixels.subspan(static_cast<std::size_t>(row * image.width), image.width));
    out.push_back(kPaletteMarker);
    const auto palette = image.palette.first(image.colourCount * std::size_t{3});
    out.insert(out.end(), palette.begin(), palette.end());
    out.resize(out.size() + kPaletteSize - palette.size());
    return out;
}

platform::Outcome writePcxFile(const std::string& path, std::span<const std::byte> file) {
    return platform::writeFileAtomically(path, file, platform::ExistingFile::Keep);
}

} // namespace tavrix::import

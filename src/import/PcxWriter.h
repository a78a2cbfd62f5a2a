#pragma once

#include "platform/Result.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tavrix::import {

// One 8-bit palettised picture to be written as a PCX file. The writer only reads the spans;
// their owner keeps them.
struct PcxImage {
    std::span<const std::byte> pixels; // width x height palette indices, rows top first
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::span<const std::byte> palette; // colourCount entries of red, green, blue
    std::uint32_t colourCount = 0;
};

// The header stores width - 1 and height - 1 in 16 bits, and the bytes per line (the width) in
// 16 bits as well, so a width of 65536 cannot be written although a height of 65536 can.
inline constexpr std::uint32_t kMaxPcxWidth = 65535;
inline constexpr std::uint32_t kMaxPcxHeight = 65536;
inline constexpr std::uint32_t kMaxPcxColours = 256;

// Why the image cannot be written (a sentence), or null when it can: sides of 0 or above the
// limits, more than 256 colours, or spans shorter than the sizes say.
const char* checkPcxImage(const PcxImage& image);

// The complete file: the 128-byte header, the run-length encoded rows, the marker 12 and a
// 768-byte palette. Fails with the reason of checkPcxImage, or when memory runs out.
platform::Result<std::vector<std::byte>> encodePcx(const PcxImage& image);

// Writes an encoded picture so that it appears only complete and never replaces a file: under a
// temporary name in the same folder, then renamed into place; fails with EEXIST when
// the path is taken, and leaves nothing behind on any failure.
platform::Outcome writePcxFile(const std::string& path, std::span<const std::byte> file);

} // namespace tavrix::import

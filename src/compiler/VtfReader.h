#pragma once

#include "compiler/Image.h"
#include "platform/ByteReader.h"
#include "platform/Result.h"

#include <array>
#include <cstdint>

namespace tavrix::compiler {

// The header fields of a VTF 7.0 or 7.1 file.
struct VtfHeader {
    std::uint32_t versionMajor = 0;
    std::uint32_t versionMinor = 0;
    std::uint32_t headerSize = 0;
    int width = 0;
    int height = 0;
    std::uint32_t flags = 0;
    int frames = 0;
    int firstFrame = 0;
    std::array<float, 3> reflectivity{};
    float bumpScale = 0;
    std::uint32_t highResFormat = 0;
    int mipCount = 0;
    std::uint32_t lowResFormat = 0;
    int lowResWidth = 0;
    int lowResHeight = 0;
};

// Reads and checks the header: signature, version, sizes, formats this program handles, and
// that the low-res image and every mip level of every frame lie within the data. The failure
// names no file.
platform::Result<VtfHeader> readVtfHeader(platform::Bytes data);

// One frame of one mip level (0 the largest) of a checked file.
platform::Result<Image> decodeVtfFrame(platform::Bytes data, const VtfHeader& header, int mip,
                                       int frame);

} // namespace tavrix::compiler

// VTF 7.1 file layout, little-endian, the 64-byte header first:
//
//   offset size  field
//   0      4     signature "VTF\0"
//   4      4     version major (7)
//   8      4     version minor (1)
//   12     4     header size (64)
//   16     2     width
//   18     2     height
//   20     4     flags
//   24     2     frames
//   26     2     first frame (0)
//   28     4     padding
//   32     12    reflectivity: three 32-bit floats, red, green, blue
//   44     4     padding
//   48     4     bump map scale (32-bit float, 1.0)
//   52     4     high-res image format
//   56     1     mip level count
//   57     4     low-res image format (unaligned)
//   61     1     low-res width
//   62     1     low-res height
//   63     1     padding
//   64     ...   low-res image; then each mip level from the smallest (1 x 1) to the largest,
//                every frame of a level one after the other
#include "compiler/VtfWriter.h"

#include "compiler/VtfFormat.h"
#include "platform/ByteReader.h"

#include <bit>

namespace tavrix::compiler {

namespace {

void storeFloat(std::byte* out, float value) {
    platform::storeU32(out, std::bit_cast<std::uint32_t>(value));
}

void writeHeader(const VtfContent& content, std::byte* header) {
    using namespace vtf;
    for (std::size_t i = 0; i < kSignature.size(); ++i)
        header[kOffsetSignature + i] = static_cast<std::byte>(kSignature[i]);
    platform::storeU32(header + kOffsetVersionMajor, kVersionMajor);
    platform::storeU32(header + kOffsetVersionMinor, kVersionMinor);
    platform::storeU32(header + kOffsetHeaderSize, kHeaderSize);
    platform::storeU16(header + kOffsetWidth, static_cast<std::uint16_t>(content.width));
    platform::storeU16(header + kOffsetHeight, static_cast<std::uint16_t>(content.height));
    platform::storeU32(header + kOffsetFlags, content.flags);
    platform::storeU16(header + kOffsetFrames, static_cast<std::uint16_t>(content.frameCount()));
    platform::storeU16(header + kOffsetFirstFrame, 0);
    for (int c = 0; c < 3; ++c)
        storeFloat(header + kOffsetReflectivity + 4 * c, content.reflectivity[c]);
    storeFloat(header + kOffsetBumpScale, 1.0f);
    platform::storeU32(header + kOffsetHighResFormat, content.highResFormat);
    header[kOffsetMipCount] = static_cast<std::byte>(content.levels.size());
    platform::storeU32(header + kOffsetLowResFormat, kFormatDxt1);
    header[kOffsetLowResWidth] = static_cast<std::byte>(content.lowResWidth);
    header[kOffsetLowResHeight] = static_cast<std::byte>(content.lowResHeight);
}

} // namespace

std::vector<std::byte> writeVtf(const VtfContent& content) {
    std::size_t size = vtf::kHeaderSize + content.lowRes.size();
    for (const auto& level : content.levels) {
        for (const auto& frame : level)
            size += frame.size();
    }
    std::vector<std::byte> file(vtf::kHeaderSize); // padding stays zero
    file.reserve(size);
    writeHeader(content, file.data());
    file.insert(file.end(), content.lowRes.begin(), content.lowRes.end());
    for (auto level = content.levels.rbegin(); level != content.levels.rend(); ++level) {
        for (const auto& frame : *level)
            file.insert(file.end(), frame.begin(), frame.end());
    }
    return file;
}

} // namespace tavrix::compiler

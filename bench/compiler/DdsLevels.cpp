// DDS layout, little-endian: "DDS " (4), then a 124-byte header with the flags at offset 8, the
// height at 12, the width at 16 and the mip count at 28 (when flag 0x20000 is set); the pixel
// format's flags at 80, its four-character code at 84, bits per pixel at 88 and the red, green,
// blue and alpha masks at 92, 96, 100 and 104. The levels follow from offset 128, largest first.
#include "DdsLevels.h"

#include "compiler/LevelCodec.h"
#include "compiler/VtfFormat.h"
#include "platform/ByteReader.h"
#include "platform/FileReading.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace tavrix::bench {

namespace {

constexpr std::uint32_t kMipCountFlag = 0x20000;
constexpr std::uint32_t kFourCcFlag = 0x4;
constexpr std::uint32_t kRgbFlag = 0x40;

// One uncompressed 32-bit level; each channel where its 8-bit mask says.
compiler::Image unpackLevel(platform::Bytes data, int width, int height,
                            const std::uint32_t (&masks)[4]) {
    compiler::Image picture(width, height);
    const platform::ByteReader reader(data);
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        const std::uint32_t value = reader.u32(i).value_or(0);
        for (int c = 0; c < 4; ++c) {
            const int shift = masks[c] == 0 ? 0 : std::countr_zero(masks[c]);
            picture.rgba[i + c] = static_cast<std::uint8_t>((value & masks[c]) >> shift);
        }
    }
    return picture;
}

} // namespace

std::vector<compiler::Image> readDdsLevels(const std::string& path) {
    auto bytes = platform::readWholeFile(path, 64ull << 20);
    if (!bytes.ok())
        return {};
    const platform::ByteReader reader(bytes.value());
    const auto flags = reader.u32(8);
    const auto height = reader.u32(12);
    const auto width = reader.u32(16);
    const auto mipCount = reader.u32(28);
    const auto formatFlags = reader.u32(80);
    const auto bitsPerPixel = reader.u32(88);
    if (!reader.matches(0, "DDS ") || !flags || !width || !height || !mipCount || !formatFlags ||
        !bitsPerPixel || *width == 0 || *height == 0 || *width > 4096 || *height > 4096)
        return {};
    const bool dxt5 = (*formatFlags & kFourCcFlag) && reader.matches(84, "DXT5");
    const bool rgba32 = (*formatFlags & kRgbFlag) && *bitsPerPixel == 32;
    if (!dxt5 && !rgba32)
        return {};
    std::uint32_t masks[4];
    for (int c = 0; c < 4; ++c)
        masks[c] = reader.u32(92 + 4 * static_cast<std::uint64_t>(c)).value_or(0);

    const int levels = (*flags & kMipCountFlag) ? static_cast<int>(std::min(*mipCount, 16u)) : 1;
    std::vector<compiler::Image> result;
    std::uint64_t offset = 128;
    for (int level = 0; level < std::max(levels, 1); ++level) {
        const int w = std::max(1, static_cast<int>(*width) >> level);
        const int h = std::max(1, static_cast<int>(*height) >> level);
        const std::uint64_t size = dxt5 ? *compiler::levelDataSize(w, h, compiler::vtf::kFormatDxt5)
                                        : static_cast<std::uint64_t>(w) * h * 4;
        const auto data = reader.bytes(offset, size);
        if (!data)
            return {};
        result.push_back(dxt5 ? compiler::decodeLevel(*data, w, h, compiler::vtf::kFormatDxt5)
                              : unpackLevel(*data, w, h, masks));
        offset += size;
    }
    return result;
}

} // namespace tavrix::bench

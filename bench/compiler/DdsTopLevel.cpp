// DDS layout, little-endian: "DDS " (4), then a 124-byte header with the height at offset 12,
// the width at 16 and the pixel format's four-character code at 84; the largest level's blocks
// start at 128.
#include "DdsTopLevel.h"

#include "compiler/LevelCodec.h"
#include "compiler/VtfFormat.h"
#include "platform/ByteReader.h"
#include "platform/FileReading.h"

namespace tavrix::bench {

std::optional<compiler::Image> readDxt5DdsTopLevel(const std::string& path) {
    auto bytes = platform::readWholeFile(path, 64ull << 20);
    if (!bytes.ok())
        return std::nullopt;
    const platform::ByteReader reader(bytes.value());
    if (!reader.matches(0, "DDS ") || !reader.matches(84, "DXT5"))
        return std::nullopt;
    const auto height = reader.u32(12);
    const auto width = reader.u32(16);
    if (!width || !height || *width == 0 || *height == 0 || *width > 4096 || *height > 4096)
        return std::nullopt;
    const int w = static_cast<int>(*width);
    const int h = static_cast<int>(*height);
    const auto blocks =
        reader.bytes(128, *compiler::levelDataSize(w, h, compiler::vtf::kFormatDxt5));
    if (!blocks)
        return std::nullopt;
    return compiler::decodeLevel(*blocks, w, h, compiler::vtf::kFormatDxt5);
}

} // namespace tavrix::bench

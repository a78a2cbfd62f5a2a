/*
 * Converts one mip level between the compiler's RGBA Image and the bytes of a VTF image format.
 * DXT1 and DXT5 go through the block encoder and decoder; any other format is treated as four
 * bytes a pixel in B, G, R, A order. levelDataSize gives each level's byte count, and nothing for
 * formats outside these three.
 */
#include "compiler/LevelCodec.h"

#include "compiler/DxtDecoder.h"
#include "compiler/DxtEncoder.h"
#include "compiler/VtfFormat.h"

namespace tavrix::compiler {

std::optional<std::uint64_t> levelDataSize(int width, int height, std::uint32_t format) {
    switch (format) {
    case vtf::kFormatBgra8888:
        return static_cast<std::uint64_t>(width) * height * 4;
    case vtf::kFormatDxt1:
        return blockDataSize(width, height, BlockFormat::Dxt1);
    case vtf::kFormatDxt5:
        return blockDataSize(width, height, BlockFormat::Dxt5);
    default:
        return std::nullopt;
    }
}

std::vector<std::byte> encodeLevel(const Image& picture, std::uint32_t format) {
    if (format == vtf::kFormatDxt1)
        return encodeBlocks(picture, BlockFormat::Dxt1);
    if (format == vtf::kFormatDxt5)
        return encodeBlocks(picture, BlockFormat::Dxt5);
    // Every format other than DXT1 and DXT5 is written as BGRA8888 here, so the format must be
    // checked first.
    std::vector<std::byte> out(picture.rgba.size());
    for (std::size_t i = 0; i + 3 < out.size(); i += 4) {
        // Output byte c takes source channel kFromRgba[c]: RGBA 10, 20, 30, 255 becomes 30, 20,
        // 10, 255.
        static constexpr int kFromRgba[4] = {2, 1, 0, 3}; // B, G, R, A
        for (int c = 0; c < 4; ++c)
            out[i + c] = static_cast<std::byte>(picture.rgba[i + kFromRgba[c]]);
    }
    return out;
}

Image decodeLevel(platform::Bytes data, int width, int height, std::uint32_t format) {
    Image picture(width, height);
    if (format == vtf::kFormatDxt1 || format == vtf::kFormatDxt5) {
        decodeBlocks(data, picture,
                     format == vtf::kFormatDxt1 ? BlockFormat::Dxt1 : BlockFormat::Dxt5);
        return picture;
    }
    // The same swap undoes the encode's, since exchanging R and B is its own inverse. data must
    // hold width x height x 4 bytes.
    for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
        static constexpr int kFromBgra[4] = {2, 1, 0, 3}; // R, G, B, A
        for (int c = 0; c < 4; ++c)
            picture.rgba[i + c] = static_cast<std::uint8_t>(data[i + kFromBgra[c]]);
    }
    return picture;
}

} // namespace tavrix::compiler

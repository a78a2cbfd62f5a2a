/*
 * Makes WAD3 byte images for importer tests. sampleTexture makes repeatable pixels and palettes.
 * buildWad3 lays out, in little-endian order, the header, each mip texture and a directory of
 * 32-byte entries named "spray", recording the offsets that tests use to damage fields afterwards
 * through set32 and set16. pcxFileOf encodes a texture with the program's PCX writer to give the
 * bytes an import should write.
 */
#include "Wad3Builder.h"

#include "import/PcxWriter.h"

#include <span>

namespace tavrix::testing {

namespace {

// Writes the least significant byte first; set32 writes the same order in place.
void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

MipTexture sampleTexture(std::uint32_t width, std::uint32_t height, int colours, int seed) {
    MipTexture texture;
    texture.width = width;
    texture.height = height;
    for (std::uint32_t i = 0; i < width * height; ++i)
        texture.pixels.push_back(static_cast<std::uint8_t>((i * 7 + seed * 3 + i / 5) % colours));
    for (int c = 0; c < colours; ++c) {
        texture.palette.push_back(static_cast<std::uint8_t>(c * 3 + seed));
        texture.palette.push_back(static_cast<std::uint8_t>(255 - c));
        texture.palette.push_back(static_cast<std::uint8_t>(c * 11 + seed * 5));
    }
    return texture;
}

// offset + 4 must lie within bytes; nothing here checks it.
void Wad3File::set32(std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void Wad3File::set16(std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

Wad3File buildWad3(const std::vector<MipTexture>& textures) {
    Wad3File wad;
    auto& out = wad.bytes;
    out = {'W', 'A', 'D', '3'};
    put32(out, static_cast<std::uint32_t>(textures.size()));
    put32(out, 0); // directory offset, set below
    for (const MipTexture& texture : textures) {
        wad.textureOffsets.push_back(out.size());
        const std::uint32_t n = texture.width * texture.height;
        // Each texture starts with 16 zero bytes, then width, height and four level offsets
        // counted from the texture start. 40 is the size of that header. For 6 x 4, n = 24 and the
        // offsets are 40, 64, 70 and 71.
        out.insert(out.end(), 16, 0);
        put32(out, texture.width);
        put32(out, texture.height);
        put32(out, 40);
        put32(out, 40 + n);
        put32(out, 40 + n + n / 4);
        put32(out, 40 + n + n / 4 + n / 16);
        out.insert(out.end(), texture.pixels.begin(), texture.pixels.end());
        // Only the full-size level carries pixels; the smaller levels are zeros. For 6 x 4 they
        // take 6 + 1 + 0 bytes, which puts the 16-bit colour count at offset 71.
        out.insert(out.end(), n / 4 + n / 16 + n / 64, 0);
        const auto colours = static_cast<std::uint16_t>(texture.palette.size() / 3);
        out.push_back(static_cast<std::uint8_t>(colours));
        out.push_back(static_cast<std::uint8_t>(colours >> 8));
        out.insert(out.end(), texture.palette.begin(), texture.palette.end());
        out.insert(out.end(), 2, 0);
    }
    wad.directoryOffset = out.size();
    // The directory's place is known only after all textures are laid out, so the header word at
    // byte 8 is patched now.
    wad.set32(8, static_cast<std::uint32_t>(wad.directoryOffset));
    // Each entry is 4 + 4 + 4 + 1 + 3 + 16 = 32 bytes, the stride that Wad3File::entry uses. The
    // first word is the texture's offset in the file.
    for (std::size_t i = 0; i < textures.size(); ++i) {
        put32(out, static_cast<std::uint32_t>(wad.textureOffsets[i]));
        put32(out, 0);
        put32(out, 0);
        out.push_back(textures[i].type);
        out.insert(out.end(), 3, 0);
        out.insert(out.end(), {'s', 'p', 'r', 'a', 'y'});
        out.insert(out.end(), 11, 0);
    }
    return wad;
}

std::string pcxFileOf(const MipTexture& texture) {
    import::PcxImage image;
    image.pixels = std::as_bytes(std::span(texture.pixels));
    image.width = texture.width;
    image.height = texture.height;
    image.palette = std::as_bytes(std::span(texture.palette));
    image.colourCount = static_cast<std::uint32_t>(texture.palette.size() / 3);
    const std::vector<std::byte> file = import::encodePcx(image).value();
    return std::string(reinterpret_cast<const char*>(file.data()), file.size());
}

} // namespace tavrix::testing

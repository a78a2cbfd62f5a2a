// Layout written (little-endian):
//   header (18 bytes): id length 0, no colour map, type 2 (true colour), colour map fields 0,
//                      x and y origin 0, width u16, height u16, 32 bits a pixel, descriptor 0x08
//                      (8 alpha bits, rows from the bottom, pixels from the left)
//   pixels: B, G, R, A for each pixel, bottom row first
//   footer (26 bytes): extension offset 0, developer offset 0, "TRUEVISION-XFILE.", NUL
#include "compiler/TargaEncoder.h"

#include "platform/ByteReader.h"

#include <string_view>

namespace tavrix::compiler {

namespace {

constexpr std::size_t kHeaderBytes = 18;
constexpr std::string_view kFooterSignature{"TRUEVISION-XFILE.\0", 18};

} // namespace

platform::Result<std::vector<std::byte>> encodeTarga(const Image& picture) {
    if (picture.width < 1 || picture.height < 1 || picture.width > 0xFFFF ||
        picture.height > 0xFFFF)
        return platform::Failure{"", "a Targa picture has 1 to 65535 pixels a side"};
    std::vector<std::byte> file(kHeaderBytes);
    file[2] = std::byte{2};
    platform::storeU16(&file[12], static_cast<std::uint16_t>(picture.width));
    platform::storeU16(&file[14], static_cast<std::uint16_t>(picture.height));
    file[16] = std::byte{32};
    file[17] = std::byte{0x08};
    file.reserve(kHeaderBytes + picture.rgba.size() + 8 + kFooterSignature.size());
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* rgba = picture.pixel(x, y);
            for (const int channel : {2, 1, 0, 3})
                file.push_back(static_cast<std::byte>(rgba[channel]));
        }
    }
    file.insert(file.end(), 8, std::byte{0});
    for (const char c : kFooterSignature)
        file.push_back(static_cast<std::byte>(c));
    return file;
}

} // namespace tavrix::compiler

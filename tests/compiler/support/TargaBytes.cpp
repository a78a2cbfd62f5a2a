/*
 * Serialises an Image as an uncompressed 32-bit Targa file. It writes an 18-byte header that is
 * zero except for type, size, depth and descriptor, then BGRA pixels row by row from the chosen
 * corner.
 */
#include "TargaBytes.h"

namespace tavrix::testing {

std::string targaBytes(const compiler::Image& picture, TargaOrigin origin) {
    std::string file(18, '\0');
    file[2] = 2; // true-colour
    // Each size takes two little-endian bytes: width 300 gives 44, then 1.
    file[12] = static_cast<char>(picture.width & 0xFF);
    file[13] = static_cast<char>(picture.width >> 8);
    file[14] = static_cast<char>(picture.height & 0xFF);
    file[15] = static_cast<char>(picture.height >> 8);
    file[16] = 32;
    // 8 alpha bits, plus 0x20 when rows run from the top.
    file[17] = static_cast<char>(8 | (origin == TargaOrigin::TopLeft ? 0x20 : 0));
    for (int row = 0; row < picture.height; ++row) {
        const int y = origin == TargaOrigin::TopLeft ? row : picture.height - 1 - row;
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = picture.pixel(x, y);
            const char bgra[4] = {char(p[2]), char(p[1]), char(p[0]), char(p[3])};
            file.append(bgra, 4);
        }
    }
    return file;
}

} // namespace tavrix::testing

/*
 * Builds test pictures in memory and on disk: the quarters picture as a PNG through savePicture or
 * as a BMP assembled byte by byte, EXIF orientation spliced into JPEG bytes, and headers rewritten
 * to claim another size. put appends little-endian fields, while putBigEndian overwrites bytes
 * already in the string.
 */
#include "PictureMaking.h"

#include "PictureFiles.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;

namespace tavrix::testing {

namespace {

// Appends the low `bytes` bytes of value, least significant first: put(out, 0x1234, 2) appends
// 0x34, then 0x12.
void put(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Overwrites `bytes` bytes from `at`, most significant first; the string must already reach at +
// bytes.
void putBigEndian(std::string& out, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out[at + static_cast<std::size_t>(i)] =
            static_cast<char>((value >> (8 * (bytes - 1 - i))) & 0xFF);
}

std::uint32_t channel(std::uint32_t colour, int shift) {
    return (colour >> shift) & 0xFF;
}

// One pixel at the depth: 24 as B, G, R; 32 as 0xAARRGGBB; 16 as 5-6-5.
void putPixel(std::string& row, std::uint32_t colour, int bits) {
    const std::uint32_t r = channel(colour, 16), g = channel(colour, 8), b = channel(colour, 0);
    if (bits == 24) {
        row.push_back(static_cast<char>(b));
        row.push_back(static_cast<char>(g));
        row.push_back(static_cast<char>(r));
    } else if (bits == 32) {
        // Written little-endian, 0xAARRGGBB gives the bytes B, G, R, A, which the 32-bit masks in
        // writeQuartersBmp describe.
        put(row, colour, 4);
    } else {
        // Keeps the top 5, 6 and 5 bits: red 0xff gives 31 << 11 = 0xF800.
        put(row, (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3), 2);
    }
}

} // namespace

std::uint32_t quarterColour(int x, int y, int width, int height, bool grey) {
    // The halves split at width / 2: with width 5, columns 0 and 1 are left and columns 2 to 4 are
    // right.
    const bool right = x >= width / 2;
    const bool bottom = y >= height / 2;
    if (grey)
        return bottom ? (right ? kWhite : 0xffaaaaaa) : (right ? 0xff555555 : 0xff000000);
    return bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed);
}

void writeQuarters(const std::string& path, int width, int height, bool grey) {
    std::vector<std::vector<std::uint32_t>> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows[static_cast<std::size_t>(y)].push_back(quarterColour(x, y, width, height, grey));
    savePicture(path, PictureFormat::Png, rows);
}

void writeQuartersBmp(const std::string& path, int headerSize, int bits, int width, int height,
                      bool topRowFirst) {
    const bool masks = bits != 24;
    // A 40-byte header has no room for masks, so three 4-byte masks follow it; larger headers hold
    // them inside.
    const std::uint32_t maskBytes = masks && headerSize == 40 ? 12 : 0;
    // Rows are padded to a multiple of 4 bytes: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12
    // bytes.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width * bits) + 31) / 32 * 4;
    const std::uint32_t offset = 14 + static_cast<std::uint32_t>(headerSize) + maskBytes;
    std::string file = "BM";
    put(file, offset + rowBytes * static_cast<std::uint32_t>(height), 4);
    put(file, 0, 4);
    put(file, offset, 4);
    put(file, static_cast<std::uint32_t>(headerSize), 4);
    put(file, static_cast<std::uint32_t>(width), 4);
    // A negative height marks rows stored top first.
    put(file, static_cast<std::uint32_t>(topRowFirst ? -height : height), 4);
    put(file, 1, 2);
    put(file, static_cast<std::uint32_t>(bits), 2);
    put(file, masks ? 3 : 0, 4); // bit fields or plain
    put(file, rowBytes * static_cast<std::uint32_t>(height), 4);
    put(file, 2835, 4); // 72 dots per inch
    put(file, 2835, 4);
    put(file, 0, 8); // colours used and important
    const std::uint32_t red = bits == 16 ? 0xF800 : 0x00FF0000;
    const std::uint32_t green = bits == 16 ? 0x07E0 : 0x0000FF00;
    const std::uint32_t blue = bits == 16 ? 0x001F : 0x000000FF;
    if (headerSize == 40 && masks) {
        put(file, red, 4);
        put(file, green, 4);
        put(file, blue, 4);
    } else if (headerSize > 40) {
        put(file, masks ? red : 0, 4);
        put(file, masks ? green : 0, 4);
        put(file, masks ? blue : 0, 4);
        put(file, bits == 32 ? 0xFF000000 : 0, 4);
        put(file, 0x73524742, 4); // colour space "sRGB"
        file.append(static_cast<std::size_t>(headerSize) - 60, '\0');
    }
    ASSERT_EQ(file.size(), offset);
    for (int row = 0; row < height; ++row) {
        const int y = topRowFirst ? row : height - 1 - row;
        std::string line;
        for (int x = 0; x < width; ++x)
            putPixel(line, quarterColour(x, y, width, height), bits);
        line.resize(rowBytes, '\0');
        file += line;
    }
    writeFile(path, file);
}

bool imageMagick(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{"convert"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "convert", nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    // Success needs a normal exit with status 0; a signal or a nonzero status counts as failure.
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string withExifOrientation(const std::string& jpeg, int orientation) {
    // A big-endian TIFF structure with one directory entry: tag 0x0112, type SHORT, count 1.
    std::string tiff("MM\0\x2A\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 18);
    // The value field holds the orientation as a big-endian SHORT in its first two bytes, followed
    // by two bytes of padding.
    tiff += std::string{'\0', static_cast<char>(orientation), '\0', '\0'};
    tiff += std::string(4, '\0'); // no further directory
    const std::string payload = std::string("Exif\0\0", 6) + tiff;
    std::string segment = "\xFF\xE1";
    segment += std::string(2, '\0');
    // The segment length counts the payload and its own two bytes: 32 payload bytes give 34.
    putBigEndian(segment, 2, static_cast<std::uint32_t>(payload.size() + 2), 2);
    return jpeg.substr(0, 2) + segment + payload + jpeg.substr(2);
}

void claimSize(const std::string& path, std::uint32_t width, std::uint32_t height) {
    std::string file = readFile(path);
    if (file.rfind("\x89PNG", 0) == 0) {
        // IHDR is the first chunk: its width and height, then its checksum over type and data.
        putBigEndian(file, 16, width, 4);
        putBigEndian(file, 20, height, 4);
        // After the 8-byte signature and the 4-byte length, the chunk type starts at 12, and width
        // and height at 16 and 20. The checksum covers the 4-byte type and the 13 data bytes, 17
        // in all, and sits at 12 + 17 = 29.
        const auto* chunk = reinterpret_cast<const Bytef*>(file.data() + 12);
        putBigEndian(file, 29, static_cast<std::uint32_t>(crc32(0, chunk, 17)), 4);
    } else {
        // The frame header: marker, length, precision, height, width.
        std::size_t at = file.find("\xFF\xC0");
        if (at == std::string::npos)
            at = file.find("\xFF\xC2");
        ASSERT_NE(at, std::string::npos) << path;
        // Two marker bytes, the 2-byte length and the 1-byte precision come first, so height is at
        // at + 5 and width at at + 7.
        putBigEndian(file, at + 5, height, 2);
        putBigEndian(file, at + 7, width, 2);
    }
    writeFile(path, file);
}

} // namespace tavrix::testing

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrix::testing {

// Builds GIF files block by block and remembers where each block lies, so that tests can say
// which bytes a frame file must hold. Pictures are encoded for real (LZW) so that image
// libraries decode them.
class GifBuilder {
public:
    struct Block {
        std::size_t begin;
        std::size_t end;
    };

    // A header with a global colour table of `globalColours` entries (a power of two from 2 to
    // 256, or 0 for none); colour i is tableColour(i, 0).
    explicit GifBuilder(int globalColours = 4, std::string version = "89a", std::uint16_t width = 8,
                        std::uint16_t height = 8);

    GifBuilder& application(); // NETSCAPE2.0, loop forever
    GifBuilder& comment(const std::string& text);
    GifBuilder& graphicControl(std::uint16_t delay = 10); // disposal 2
    GifBuilder& graphicControl(std::uint16_t delay, int disposal,
                               std::optional<std::uint8_t> transparent);
    // An image of one colour index; with localColours > 0 it has a local table of that many.
    GifBuilder& image(std::uint16_t width, std::uint16_t height, std::uint8_t colour,
                      int localColours = 0);
    GifBuilder& image(std::uint16_t width, std::uint16_t height,
                      const std::vector<std::uint8_t>& pixels, int localColours = 0);
    // The general image: at (left, top), with a local table of tableColour(i, shade) when
    // localColours > 0, its rows stored interlaced when asked.
    struct Picture {
        std::uint16_t left = 0, top = 0, width = 0, height = 0;
        std::vector<std::uint8_t> pixels;
        int localColours = 0;
        int shade = 0;
        bool interlaced = false;
    };
    GifBuilder& image(const Picture& picture);
    GifBuilder& plainText(const std::string& text);
    GifBuilder& trailer();
    GifBuilder& raw(const std::vector<std::uint8_t>& bytes);

    // Colour i of a table built with `shade`: (i, 255 - i, i * 7 % 256) for shade 0.
    static std::uint32_t tableColour(int i, int shade);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::size_t prefixLength() const { return prefixLength_; }
    // Every block in the order added; the header is not one.
    const std::vector<Block>& blocks() const { return blocks_; }
    // The header and global table, the blocks [first, last] and a trailer: what a frame file
    // of those blocks must hold.
    std::vector<std::uint8_t> frameFile(std::size_t first, std::size_t last) const;
    // The bytes cut to `length`.
    std::vector<std::uint8_t> cut(std::size_t length) const;

private:
    void begin();
    void end();
    void put(std::uint8_t byte) { bytes_.push_back(byte); }
    void put16(std::uint16_t value);
    void putColourTable(int colours, int shade = 0);
    void putSubBlocks(const std::vector<std::uint8_t>& data);

    std::vector<std::uint8_t> bytes_;
    std::vector<Block> blocks_;
    std::size_t prefixLength_ = 0;
    std::size_t blockStart_ = 0;
};

// LZW data of a GIF image (the minimum code size byte, the sub-blocks and their terminator) for
// palette indices below 256. Never compresses: a clear code every so often keeps codes 9 bits.
std::vector<std::uint8_t> gifImageData(const std::vector<std::uint8_t>& pixels);

} // namespace tavrix::testing

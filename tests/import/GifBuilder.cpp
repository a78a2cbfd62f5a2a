/*
 * Assembles GIF files in memory for tests. The constructor writes the header and global table,
 * then each chained builder call appends one block to bytes_ between begin() and end(), which
 * record the block's byte range in blocks_. Pictures are encoded by gifImageData, an LZW encoder
 * built on BitWriter that writes only literal codes. frameFile later joins the header prefix, a
 * run of recorded blocks and a trailer, so block indices follow the order of calls. trailer() and
 * a bare raw() append bytes without recording a block.
 */
#include "GifBuilder.h"

#include <algorithm>
#include <cstring>

namespace tavrix::testing {

namespace {

// Returns the smallest n with 2 << n at least colours, which is the value a GIF packed field
// stores for a table of 2^(n + 1) entries: 4 colours give 1, 5 give 2 (a table of 8), 256 give 7,
// and 2 or fewer give 0.
int tableBits(int colours) {
    int bits = 0;
    while ((2 << bits) < colours)
        ++bits;
    return bits;
}

// LSB-first bit packing of fixed 9-bit codes.
class BitWriter {
public:
    // Appends one 9-bit code above the pending bits and flushes every complete byte, lowest first.
    // bits_ is below 8 on entry, so the buffer never holds more than 16 bits.
    void code(unsigned value) {
        buffer_ |= value << bits_;
        bits_ += 9;
        while (bits_ >= 8) {
            out_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFF));
            buffer_ >>= 8;
            bits_ -= 8;
        }
    }
    // Flushes a last partial byte, padded with zero high bits, and moves the bytes out.
    std::vector<std::uint8_t> finish() {
        if (bits_ > 0)
            out_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFF));
        return std::move(out_);
    }

private:
    std::vector<std::uint8_t> out_;
    unsigned buffer_ = 0;
    int bits_ = 0;
};

} // namespace

std::vector<std::uint8_t> gifImageData(const std::vector<std::uint8_t>& pixels) {
    constexpr unsigned kClear = 256;
    constexpr unsigned kEnd = 257;
    // Each literal after the first adds a table entry from 258 on; a clear well before entry
    // 511 keeps the decoder at 9-bit codes.
    constexpr std::size_t kLiteralsPerClear = 200;
    BitWriter writer;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // A clear code opens the stream at i = 0 and repeats before pixels 200, 400 and so on. An
        // empty picture gets no clear code, only the end code.
        if (i % kLiteralsPerClear == 0)
            writer.code(kClear);
        writer.code(pixels[i]);
    }
    writer.code(kEnd);
    const std::vector<std::uint8_t> codes = writer.finish();
    // Brace initialisation makes a one-byte vector holding the minimum code size 8, which fixes
    // the clear and end codes at 256 and 257.
    std::vector<std::uint8_t> data{8};
    // Splits the codes into sub-blocks of at most 255 bytes, each led by its length: 600 bytes
    // give sub-blocks of 255, 255 and 90.
    for (std::size_t at = 0; at < codes.size(); at += 255) {
        const std::size_t size = std::min<std::size_t>(255, codes.size() - at);
        data.push_back(static_cast<std::uint8_t>(size));
        data.insert(data.end(), codes.begin() + static_cast<std::ptrdiff_t>(at),
                    codes.begin() + static_cast<std::ptrdiff_t>(at + size));
    }
    data.push_back(0);
    return data;
}

GifBuilder::GifBuilder(int globalColours, std::string version, std::uint16_t width,
                       std::uint16_t height) {
    // The version is not checked, so tests can write signatures such as "90z".
    const std::string signature = "GIF" + version;
    bytes_.assign(signature.begin(), signature.end());
    put16(width);
    put16(height);
    // With a global table the byte holds flag 0x80, colour resolution bits 0x70 and the size bits
    // from tableBits; without one, only the resolution bits are set.
    put(globalColours > 0 ? static_cast<std::uint8_t>(0xF0 | tableBits(globalColours)) : 0x70);
    // Background colour index and pixel aspect ratio, both zero.
    put(0);
    put(0);
    putColourTable(globalColours);
    // Marks where the header and global table end; frameFile copies exactly this prefix into every
    // frame file.
    prefixLength_ = bytes_.size();
}

void GifBuilder::begin() {
    blockStart_ = bytes_.size();
}
// Pairs with the last begin(); each block method must call both around its bytes.
void GifBuilder::end() {
    blocks_.push_back({blockStart_, bytes_.size()});
}

void GifBuilder::put16(std::uint16_t value) {
    put(static_cast<std::uint8_t>(value & 0xFF));
    put(static_cast<std::uint8_t>(value >> 8));
}

// Masks each channel to its low byte, so large indices or shades wrap: i = 3 with shade 0 gives
// 0x03FC15.
std::uint32_t GifBuilder::tableColour(int i, int shade) {
    const auto channel = [](int value) { return static_cast<std::uint32_t>(value & 0xFF); };
    return channel(i + shade) << 16 | channel(255 - i + 3 * shade) << 8 |
           channel(i * 7 + 5 * shade);
}

void GifBuilder::putColourTable(int colours, int shade) {
    for (int i = 0; i < colours; ++i) {
        const std::uint32_t rgb = tableColour(i, shade);
        put(static_cast<std::uint8_t>(rgb >> 16));
        put(static_cast<std::uint8_t>(rgb >> 8));
        put(static_cast<std::uint8_t>(rgb));
    }
}

void GifBuilder::putSubBlocks(const std::vector<std::uint8_t>& data) {
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t size = std::min<std::size_t>(255, data.size() - at);
        put(static_cast<std::uint8_t>(size));
        bytes_.insert(bytes_.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                      data.begin() + static_cast<std::ptrdiff_t>(at + size));
    }
    // A zero-length sub-block ends the chain; empty data gives only this byte.
    put(0);
}

GifBuilder& GifBuilder::application() {
    begin();
    raw({0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'});
    // The NETSCAPE sub-block: id 1 and a loop count of 0, which means loop forever.
    putSubBlocks({1, 0, 0});
    end();
    return *this;
}

GifBuilder& GifBuilder::comment(const std::string& text) {
    begin();
    raw({0x21, 0xFE});
    putSubBlocks(std::vector<std::uint8_t>(text.begin(), text.end()));
    end();
    return *this;
}

GifBuilder& GifBuilder::graphicControl(std::uint16_t delay) {
    begin();
    // Packed byte 0x08 is disposal 2 with no transparent colour; the transparent index and the
    // block terminator follow the delay.
    raw({0x21, 0xF9, 4, 0x08});
    put16(delay);
    raw({0, 0});
    end();
    return *this;
}

GifBuilder& GifBuilder::graphicControl(std::uint16_t delay, int disposal,
                                       std::optional<std::uint8_t> transparent) {
    begin();
    // Disposal is masked to 0..7 and placed in bits 2 to 4; the transparency flag, bit 0, is set
    // only when an index is given.
    raw({0x21, 0xF9, 4, static_cast<std::uint8_t>((disposal & 7) << 2 | (transparent ? 1 : 0))});
    put16(delay);
    raw({transparent.value_or(0), 0});
    end();
    return *this;
}

GifBuilder& GifBuilder::image(std::uint16_t width, std::uint16_t height, std::uint8_t colour,
                              int localColours) {
    return image(width, height, std::vector<std::uint8_t>(std::size_t{width} * height, colour),
                 localColours);
}

GifBuilder& GifBuilder::image(std::uint16_t width, std::uint16_t height,
                              const std::vector<std::uint8_t>& pixels, int localColours) {
    // Places the picture at the screen origin, with shade 0 and no interlacing.
    return image(Picture{0, 0, width, height, pixels, localColours, 0, false});
}

GifBuilder& GifBuilder::image(const Picture& picture) {
    begin();
    put(0x2C);
    put16(picture.left);
    put16(picture.top);
    put16(picture.width);
    put16(picture.height);
    // Bit 0x40 marks interlaced rows and 0x80 a local table, whose size bits come from tableBits.
    // A localColours of 0 writes no table.
    std::uint8_t flags = picture.interlaced ? 0x40 : 0;
    if (picture.localColours > 0)
        flags |= static_cast<std::uint8_t>(0x80 | tableBits(picture.localColours));
    put(flags);
    putColourTable(picture.localColours, picture.shade);
    std::vector<std::uint8_t> stored;
    // Interlacing reorders whole rows in four passes; pixels must hold width times height entries.
    if (picture.interlaced) {
        // Rows 0, 8, 16 ...; 4, 12 ...; 2, 6 ...; 1, 3 ...
        for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
            for (int y = start; y < picture.height; y += step)
                stored.insert(stored.end(), picture.pixels.begin() + y * picture.width,
                              picture.pixels.begin() + (y + 1) * picture.width);
    } else {
        stored = picture.pixels;
    }
    // gifImageData already includes the code size byte and the terminator, so its bytes are
    // appended unchanged.
    const std::vector<std::uint8_t> data = gifImageData(stored);
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    end();
    return *this;
}

GifBuilder& GifBuilder::plainText(const std::string& text) {
    begin();
    // A plain text extension with a fixed 12-byte header; the text follows as sub-blocks.
    raw({0x21, 0x01, 12, 0, 0, 0, 0, 8, 0, 8, 0, 8, 8, 1, 0});
    putSubBlocks(std::vector<std::uint8_t>(text.begin(), text.end()));
    end();
    return *this;
}

GifBuilder& GifBuilder::trailer() {
    // The trailer is not recorded as a block, so blocks() and frameFile never include it.
    put(0x3B);
    return *this;
}

GifBuilder& GifBuilder::raw(const std::vector<std::uint8_t>& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

// Requires first <= last < blocks().size(). Any unrecorded bytes between those blocks, such as
// raw() ones, are copied too.
std::vector<std::uint8_t> GifBuilder::frameFile(std::size_t first, std::size_t last) const {
    std::vector<std::uint8_t> file(bytes_.begin(),
                                   bytes_.begin() + static_cast<std::ptrdiff_t>(prefixLength_));
    file.insert(file.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(blocks_[first].begin),
                bytes_.begin() + static_cast<std::ptrdiff_t>(blocks_[last].end));
    // Every frame file ends with a trailer, whether the source had one or not.
    file.push_back(0x3B);
    return file;
}

std::vector<std::uint8_t> GifBuilder::cut(std::size_t length) const {
    // length must not exceed bytes().size(); a cut may end inside any block.
    return {bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(length)};
}

} // namespace tavrix::testing

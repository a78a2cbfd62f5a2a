// GIF 87a/89a as the splitter walks it (16-bit values little-endian):
//
//   0   3  "GIF"                     6  2  screen width       10  1  flags: bit 7 = global
//   3   3  version (not checked)     8  2  screen height              table, bits 0-2 = k
//  11   1  background index         12  1  aspect ratio
//  13   -  global colour table, 3 x 2^(k+1) bytes when flag bit 7 is set
//   then blocks until the trailer:
//     21 FF  application extension   11-byte header (size byte + 10), sub-blocks from +14
//     21 FE  comment extension       sub-blocks from +2
//     21 F9  graphic control ext.    always 8 bytes (21 F9 04 flags delay.2 index 00)
//     21 01  plain text extension    13-byte header (size byte + 12), sub-blocks from +15
//     2C     image descriptor        10 bytes, flags at +9 (local table like the global one),
//                                    local table, LZW code size, sub-blocks
//     3B     trailer
//   sub-blocks: a size byte s and s bytes, repeated until a size byte 0.
//
// A frame's span is an optional graphic control extension, the extensions after it and the image
// or plain text block; a frame file of its own is the first 13 + global table bytes, the span
// and 0x3B.
#include "import/GifFrameSplitter.h"

#include "config/ReaderTexts.h"
#include "platform/GifBlocks.h"

namespace tavrix::import {

namespace {

constexpr std::uint64_t kScreenDescriptorEnd = 13;
constexpr std::uint8_t kExtension = 0x21;
constexpr std::uint8_t kImage = 0x2C;
constexpr std::uint8_t kTrailer = 0x3B;

// The length of the header, screen descriptor and global colour table, or why the data cannot
// hold them. The version after "GIF" is not looked at.
platform::Result<std::uint64_t> prefixLengthOf(const platform::ByteReader& reader) {
    if (!reader.matches(0, "GIF"))
        return config::keyedFailure("", config::lang::kReaderNotAGif, kNotAGif);
    const auto flags = reader.u8(10);
    const std::uint64_t length =
        kScreenDescriptorEnd + (flags ? platform::gifColourTableBytes(*flags) : 0);
    if (!flags || !reader.contains(0, length))
        return config::keyedFailure("", config::lang::kReaderGifColourTableCut,
                                    "is cut short before the end of its colour table");
    return length;
}

} // namespace

platform::Result<int> GifFrameSplitter::load(platform::Bytes data) {
    unload();
    const platform::ByteReader reader(data);
    const platform::Result<std::uint64_t> prefix = prefixLengthOf(reader);
    if (!prefix.ok())
        return prefix.failure();
    data_ = reader;
    prefixLength_ = prefix.value();
    offset_ = prefixLength_;
    int count = 0;
    while (skipGraphicBlock())
        ++count;
    offset_ = prefixLength_;
    return count;
}

void GifFrameSplitter::unload() {
    data_ = platform::ByteReader(platform::Bytes());
    offset_ = 0;
    prefixLength_ = 0;
}

platform::Bytes GifFrameSplitter::prefix() const {
    return data_.data().first(static_cast<std::size_t>(prefixLength_));
}

GifFrameSplitter::BlockKind GifFrameSplitter::blockKind() const {
    const auto introducer = data_.u8(offset_);
    if (introducer == kImage)
        return BlockKind::Image;
    if (introducer == kTrailer)
        return BlockKind::Trailer;
    if (introducer != kExtension)
        return BlockKind::Unrecognised;
    switch (data_.u8(offset_ + 1).value_or(0)) {
    case 0xFF:
        return BlockKind::Application;
    case 0xFE:
        return BlockKind::Comment;
    case 0xF9:
        return BlockKind::GraphicControl;
    case 0x01:
        return BlockKind::PlainText;
    default:
        return BlockKind::Unrecognised;
    }
}

std::optional<std::uint64_t> GifFrameSplitter::blockLength() const {
    const auto withChain = [&](std::uint64_t head) -> std::optional<std::uint64_t> {
        const auto end = platform::skipGifSubBlocks(data_, offset_ + head);
        if (!end)
            return std::nullopt;
        return *end - offset_;
    };
    switch (blockKind()) {
    case BlockKind::Application:
        return withChain(14);
    case BlockKind::Comment:
        return withChain(2);
    case BlockKind::GraphicControl:
        return 8; // whatever its own size byte says
    case BlockKind::PlainText:
        return withChain(15);
    case BlockKind::Image: {
        const auto flags = data_.u8(offset_ + 9);
        if (!flags)
            return std::nullopt;
        return withChain(11 + platform::gifColourTableBytes(*flags));
    }
    case BlockKind::Trailer:
        return 1;
    case BlockKind::Unrecognised:
        break;
    }
    return std::nullopt;
}

bool GifFrameSplitter::skipBlock() {
    const auto length = blockLength();
    if (!length || !data_.contains(offset_, *length))
        return false;
    offset_ += *length;
    return true;
}

bool GifFrameSplitter::skipLeadingExtensions() {
    while (blockKind() == BlockKind::Application || blockKind() == BlockKind::Comment) {
        if (!skipBlock())
            return false;
    }
    return true;
}

std::optional<GifFrame> GifFrameSplitter::nextGraphicBlock() {
    if (!skipLeadingExtensions())
        return std::nullopt;
    GifFrame frame;
    frame.begin = offset_;
    if (blockKind() == BlockKind::GraphicControl) {
        for (;;) {
            const BlockKind kind = blockKind();
            if (kind == BlockKind::Image || kind == BlockKind::PlainText)
                break;
            const bool extension = kind == BlockKind::Application || kind == BlockKind::Comment ||
                                   kind == BlockKind::GraphicControl;
            const std::uint64_t at = offset_;
            if (!extension || !skipBlock())
                return std::nullopt;
            if (kind == BlockKind::GraphicControl) {
                frame.graphicControl = at;
                frame.delay = data_.u16(at + 4).value_or(0);
            }
        }
    }
    frame.picture = offset_;
    frame.plainText = blockKind() == BlockKind::PlainText;
    if ((blockKind() != BlockKind::Image && !frame.plainText) || !skipBlock())
        return std::nullopt;
    frame.end = offset_;
    return frame;
}

bool GifFrameSplitter::skipGraphicBlock() {
    return nextGraphicBlock().has_value();
}

std::vector<std::byte> GifFrameSplitter::frameFile(const GifFrame& frame) const {
    const platform::Bytes span = *data_.bytes(frame.begin, frame.end - frame.begin);
    std::vector<std::byte> file;
    file.reserve(static_cast<std::size_t>(prefixLength_ + span.size() + 1));
    const platform::Bytes head = prefix();
    file.insert(file.end(), head.begin(), head.end());
    file.insert(file.end(), span.begin(), span.end());
    file.push_back(std::byte{kTrailer});
    return file;
}

} // namespace tavrix::import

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
// A frame file is the first 13 + global table bytes, the frame's blocks (an optional graphic
// control extension, the extensions after it, the image or plain text block) and 0x3B.
#include "import/GifFrameSplitter.h"

#include "import/ImportFolder.h"
#include "platform/FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace tavrix::import {

namespace {

constexpr std::uint64_t kScreenDescriptorEnd = 13;
constexpr std::uint8_t kExtension = 0x21;
constexpr std::uint8_t kImage = 0x2C;
constexpr std::uint8_t kTrailer = 0x3B;

// 3 x 2^(k+1) bytes when bit 7 of the flags is set.
std::uint64_t colourTableSize(std::uint8_t flags) {
    return (flags & 0x80) != 0 ? 3u << ((flags & 0x07) + 1) : 0;
}

std::optional<std::vector<char>> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0)
        return std::nullopt;
    std::vector<char> bytes(static_cast<std::size_t>(size));
    if (!in.seekg(0) || !in.read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

enum class WriteResult { NotCreated, Written, Failed };

WriteResult writeWholeFile(const std::string& path, platform::Bytes bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return WriteResult::NotCreated;
    bool ok = true;
    while (ok && !bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        ok = written > 0;
        if (ok)
            bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    const bool closed = ::close(fd) == 0;
    return ok && closed ? WriteResult::Written : WriteResult::Failed;
}

} // namespace

std::optional<std::uint64_t> gifPrefixLength(platform::Bytes data) {
    const platform::ByteReader reader(data);
    const auto flags = reader.u8(10);
    if (!reader.matches(0, "GIF") || !flags)
        return std::nullopt;
    const std::uint64_t length = kScreenDescriptorEnd + colourTableSize(*flags);
    if (!reader.contains(0, length))
        return std::nullopt;
    return length;
}

GifFrameSplitter::GifFrameSplitter(std::string programDirectory, ImportCounter& counter)
    : programDirectory_(std::move(programDirectory)), counter_(counter) {}

int GifFrameSplitter::loadFile(const std::string& path) {
    const auto bytes = readWholeFile(path);
    if (!bytes)
        return 0;
    return load(std::as_bytes(std::span(*bytes)));
}

int GifFrameSplitter::load(platform::Bytes data) {
    unload();
    const auto prefix = gifPrefixLength(data);
    if (!prefix)
        return 0;
    data_ = platform::ByteReader(data);
    prefixLength_ = *prefix;
    offset_ = prefixLength_;
    int count = 0;
    while (skipGraphicBlock())
        ++count;
    // A still picture is not split, and uses no import number.
    if (count >= 2) {
        counter_.advance();
        offset_ = prefixLength_;
        for (int frame = 0; const auto file = nextGraphicBlock(); ++frame) {
            char name[32];
            std::snprintf(name, sizeof name, "%.3d.gif", frame);
            writeFrame(name, *file);
        }
    }
    unload();
    return count;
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

std::optional<std::uint64_t> GifFrameSplitter::chainLength(std::uint64_t at) const {
    std::uint64_t length = 0;
    for (;;) {
        const auto size = data_.u8(at + length);
        if (!size)
            return std::nullopt;
        length += *size + 1u;
        if (*size == 0)
            return length;
    }
}

std::optional<std::uint64_t> GifFrameSplitter::blockLength() const {
    const auto withChain = [&](std::uint64_t head) -> std::optional<std::uint64_t> {
        const auto chain = chainLength(offset_ + head);
        if (!chain)
            return std::nullopt;
        return head + *chain;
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
        return withChain(11 + colourTableSize(*flags));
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

std::optional<GifFrameSplitter::Span> GifFrameSplitter::walkFrame() {
    if (!skipLeadingExtensions())
        return std::nullopt;
    const std::uint64_t begin = offset_;
    if (blockKind() == BlockKind::GraphicControl) {
        for (;;) {
            const BlockKind kind = blockKind();
            if (kind == BlockKind::Image || kind == BlockKind::PlainText)
                break;
            const bool extension = kind == BlockKind::Application || kind == BlockKind::Comment ||
                                   kind == BlockKind::GraphicControl;
            if (!extension || !skipBlock())
                return std::nullopt;
        }
    }
    const BlockKind picture = blockKind();
    if ((picture != BlockKind::Image && picture != BlockKind::PlainText) || !skipBlock())
        return std::nullopt;
    return Span{begin, offset_};
}

bool GifFrameSplitter::skipGraphicBlock() {
    return walkFrame().has_value();
}

std::optional<std::vector<std::byte>> GifFrameSplitter::nextGraphicBlock() {
    const auto span = walkFrame();
    if (!span)
        return std::nullopt;
    const platform::Bytes all = data_.data();
    std::vector<std::byte> frame;
    frame.reserve(static_cast<std::size_t>(prefixLength_ + (span->end - span->begin) + 1));
    frame.insert(frame.end(), all.begin(),
                 all.begin() + static_cast<std::ptrdiff_t>(prefixLength_));
    frame.insert(frame.end(), all.begin() + static_cast<std::ptrdiff_t>(span->begin),
                 all.begin() + static_cast<std::ptrdiff_t>(span->end));
    frame.push_back(std::byte{kTrailer});
    return frame;
}

void GifFrameSplitter::writeFrame(const std::string& name, platform::Bytes frame) {
    std::string path = importFolderPath(
        programDirectory_, title + "_i" + std::to_string(counter_.value()) + "f" + name);
    writtenPaths.push_back(path);
    // A frame cut short (a full disk) would pass for a picture later. The file was created or
    // replaced just now, so removing it loses nothing.
    if (writeWholeFile(path, frame) == WriteResult::Failed)
        platform::removeFile(path);
}

void GifFrameSplitter::unload() {
    data_ = platform::ByteReader(platform::Bytes());
    offset_ = 0;
    prefixLength_ = 0;
}

} // namespace tavrix::import

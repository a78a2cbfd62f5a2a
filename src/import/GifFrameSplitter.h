#pragma once

#include "platform/ByteReader.h"
#include "platform/Result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavrix::import {

// Why bytes that do not start with "GIF" are not split.
inline constexpr const char* kNotAGif = "is not a GIF file";

// One frame of an animated GIF as the walk finds it: the span of its blocks (an optional
// graphic control extension, the extensions after it, the picture block) and where the parts
// that a viewer needs lie. All offsets are from the start of the file and lie within it.
struct GifFrame {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
    // The graphic control extension nearest to the picture, when the frame has one.
    std::optional<std::uint64_t> graphicControl;
    std::uint64_t picture = 0;
    // A plain text extension instead of an image.
    bool plainText = false;
    // How long the frame shows, in hundredths of a second; 0 without a graphic control extension.
    std::uint16_t delay = 0;
};

// Walks an animated GIF's block structure frame by frame, without decoding any picture. The
// bytes are the caller's and must outlive the walk.
class GifFrameSplitter {
public:
    // Takes the bytes and counts their frames (0 for a GIF without a whole frame); fails when
    // they are not a GIF, or are cut short before the end of its global colour table. The walk
    // then starts at the first frame.
    platform::Result<int> load(platform::Bytes data);
    // Moves past the next frame; false when there is none.
    bool skipGraphicBlock();
    // The next frame, or nothing when there is no further frame (the trailer, the end of the
    // data, or a block that cannot be walked).
    std::optional<GifFrame> nextGraphicBlock();
    // Forgets the data.
    void unload();

    // The header, screen descriptor and global colour table: what every frame file starts with.
    platform::Bytes prefix() const;
    // The frame alone as a complete GIF file: the prefix, the frame's span and a trailer.
    std::vector<std::byte> frameFile(const GifFrame& frame) const;

private:
    enum class BlockKind {
        Application,
        Comment,
        GraphicControl,
        PlainText,
        Image,
        Trailer,
        Unrecognised
    };

    BlockKind blockKind() const;
    std::optional<std::uint64_t> blockLength() const;
    bool skipBlock();
    bool skipLeadingExtensions();

    platform::ByteReader data_{platform::Bytes()};
    std::uint64_t offset_ = 0;
    std::uint64_t prefixLength_ = 0;
};

} // namespace tavrix::import

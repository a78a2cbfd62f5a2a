#pragma once

#include "import/ImportCounter.h"
#include "platform/ByteReader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrix::import {

// The length of a GIF's header, screen descriptor and global colour table (the bytes every
// frame file starts with), or nothing when the data is not a GIF or too short to hold them.
// The version after "GIF" is not looked at.
std::optional<std::uint64_t> gifPrefixLength(platform::Bytes data);

// Cuts an animated GIF into one GIF file per frame in the import folder by walking its blocks,
// without decoding any picture. Failures are silent: the caller sees only `writtenPaths`.
class GifFrameSplitter {
public:
    enum class BlockKind {
        Application,
        Comment,
        GraphicControl,
        PlainText,
        Image,
        Trailer,
        Unrecognised
    };

    GifFrameSplitter(std::string programDirectory, ImportCounter& counter);

    // Base name of the frame files; set before loading.
    std::string title;
    // Full paths of the frame files in frame order, also of those that could not be written.
    std::vector<std::string> writtenPaths;

    // Reads the whole file and splits it; the number of frames found, 0 when it cannot be read.
    int loadFile(const std::string& path);
    // Splits the data when it is a GIF of two or more frames, raising the import counter once
    // before the first frame file; the number of frames found.
    int load(platform::Bytes data);

    // The block at the current offset, and its whole length when it has a valid one.
    BlockKind blockKind() const;
    std::optional<std::uint64_t> blockLength() const;
    // Moves past the current block; false when it has no valid length or ends past the data.
    bool skipBlock();
    // Moves past the next frame; false when there is none.
    bool skipGraphicBlock();
    // The next frame as a complete GIF file, or nothing when there is no further frame.
    std::optional<std::vector<std::byte>> nextGraphicBlock();
    // Writes one frame file named after the title, the counter and `name`.
    void writeFrame(const std::string& name, platform::Bytes frame);
    // Forgets the data; `title` and `writtenPaths` stay.
    void unload();

private:
    struct Span {
        std::uint64_t begin;
        std::uint64_t end;
    };

    std::optional<Span> walkFrame();
    std::optional<std::uint64_t> chainLength(std::uint64_t at) const;
    bool skipLeadingExtensions();

    std::string programDirectory_;
    ImportCounter& counter_;
    platform::ByteReader data_{platform::Bytes()};
    std::uint64_t offset_ = 0;
    std::uint64_t prefixLength_ = 0;
};

} // namespace tavrix::import

#pragma once

#include "platform/ByteReader.h"
#include "platform/Result.h"

#include <cstdint>
#include <optional>

namespace tavrix::build {

struct HeaderSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// The size of the picture FreeImage decodes from a file of a format whose header it cannot read
// without decoding (GIF, DDS, SGI, WBMP, XBM, IFF, MNG, JPEG 2000, Koala), read by walking the
// header and nothing else; nothing for any other format. The failure's reason says why the
// header cannot be read; its file is empty.
std::optional<platform::Result<HeaderSize>> sizeFromOwnHeader(int format, platform::Bytes data);

// The size of a GIF file's first image, which is the picture FreeImage loads from it (not the
// logical screen around it).
platform::Result<HeaderSize> gifPictureSize(platform::Bytes data);

} // namespace tavrix::build

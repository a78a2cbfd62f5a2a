#pragma once

#include "platform/ByteReader.h"
#include "platform/Result.h"

#include <cstdint>
#include <optional>

namespace tavrix::picture {

struct HeaderSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// The size of the picture the decoder gives from a file of one of the formats Tavrix reads
// (numbered as by pictureFormat), read from its header by our own code alone: no decoder looks
// at a file before its header has been checked, and none runs in Tavrix's own process. The
// failure's reason says why the header cannot be read; its file is empty.
platform::Result<HeaderSize> sizeFromOwnHeader(int format, platform::Bytes data);

// The size of a GIF file's first image, which is the picture FreeImage loads from it (not the
// logical screen around it).
platform::Result<HeaderSize> gifPictureSize(platform::Bytes data);

} // namespace tavrix::picture

#pragma once

#include "platform/ByteReader.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tavrix::build {

struct BmpInfo {
    std::int64_t width = 0;
    std::int64_t height = 0; // rows, whichever way the file stores them
};

// The reason when the bytes are not such a BMP file.
struct BmpCheck {
    std::optional<BmpInfo> info;
    std::string reason;
};

// Reads the headers of a BMP file the fallback decoder takes: a header version it knows (12, 40,
// 108 or 124 bytes) and a depth and compression it decodes (no run-length data). Enough for
// the picture's size; the pixel rows are not looked at.
BmpCheck readBmpHeader(platform::Bytes data);

// Checks the whole file before the fallback decoder reads it: the headers as above, a size within
// the picture limit, and a colour table and pixel rows that lie within the file.
BmpCheck checkBmp(platform::Bytes data);

} // namespace tavrix::build

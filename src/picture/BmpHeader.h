#pragma once

#include "picture/HeaderSizes.h"
#include "platform/ByteReader.h"
#include "platform/Result.h"

namespace tavrix::picture {

// Reads the headers of a BMP file the fallback decoder takes: a header version it knows (12, 40,
// 108 or 124 bytes) and a depth and compression it decodes (no run-length data). Enough for
// the picture's size; the pixel rows are not looked at. When the bytes are not such a file, the
// failure's reason says why; its file is empty.
platform::Result<HeaderSize> readBmpHeader(platform::Bytes data);

// Checks the whole file before the fallback decoder reads it: the headers as above, a size within
// the picture limit, and a colour table and pixel rows that lie within the file.
platform::Result<HeaderSize> checkBmp(platform::Bytes data);

} // namespace tavrix::picture

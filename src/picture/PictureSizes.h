#pragma once

#include "picture/HeaderSizes.h"
#include "platform/ByteReader.h"
#include "platform/Result.h"

namespace tavrix::picture {

// The size of the picture in a file of each format, read from its header by our own code, as the
// decoder will give it: upright where the decoder turns it (a JPEG by its EXIF orientation). The
// failure's reason says why the header cannot be read; its file is empty.
platform::Result<HeaderSize> pngSize(platform::Bytes data);
platform::Result<HeaderSize> psdSize(platform::Bytes data);
platform::Result<HeaderSize> pcxSize(platform::Bytes data);
// The first icon of the file, which is the one decoded.
platform::Result<HeaderSize> icoSize(platform::Bytes data);
platform::Result<HeaderSize> webpSize(platform::Bytes data);
platform::Result<HeaderSize> jpegSize(platform::Bytes data);
// The JPEG's EXIF orientation (1 to 8); 1 when it has none or its header cannot be read.
int jpegOrientation(platform::Bytes data);
// As stored: TIFF pictures are not turned.
platform::Result<HeaderSize> tiffSize(platform::Bytes data);

} // namespace tavrix::picture

#pragma once

#include "picture/HeaderSizes.h"
#include "platform/ByteReader.h"
#include "platform/Result.h"

namespace tavrix::picture {

// The upright size of a HEIC or AVIF file's primary picture, read from its boxes by our own
// code: its image spatial extents (`ispe`), sides swapped when its rotation (`irot`) turns it a
// quarter, as phones show it and as the decoder gives it. The failure's reason says why the
// boxes cannot be read; its file is empty.
platform::Result<HeaderSize> heifSize(platform::Bytes data);

} // namespace tavrix::picture

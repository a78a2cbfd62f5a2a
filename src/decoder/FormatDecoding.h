#pragma once

#include "compiler/Image.h"
#include "platform/ByteReader.h"
#include "platform/Result.h"

namespace tavrix::picture {
struct NeededSize;
struct PictureHeader;
} // namespace tavrix::picture

namespace tavrix::decoder {

// Decodes a picture whose header passed our checks (Targa excepted, which is decoded by our own
// reader before this) with this system's decoder for its format, upright: FreeImage and libheif
// on Linux; on Windows the Windows Imaging Component, stb_image for PSD and our own reader for
// PCX, which WIC lacks.
platform::Result<compiler::Image> decodeFormat(platform::Bytes data,
                                               const picture::PictureHeader& header,
                                               picture::NeededSize needed);

// Loads what this system's decoders need, before the process is confined.
void prepareFormatDecoders();

} // namespace tavrix::decoder

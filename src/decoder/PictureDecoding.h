#pragma once

#include "compiler/Image.h"
#include "picture/PictureDecoder.h"
#include "picture/PictureHeader.h"
#include "platform/ByteReader.h"
#include "platform/Result.h"

#include <string>

namespace tavrix::decoder {

// Decodes a picture file's bytes in this process, upright and at no less than `needed`: the
// header is read and checked by our own code first, then the format's decoder runs (FreeImage,
// libheif for HEIC and AVIF, our own for Targa, stb_image for the BMP files FreeImage refuses).
// Only the decoder program calls it. The failure's reason says why; `path` gives the name for the
// header's checks.
platform::Result<compiler::Image> decodePicture(platform::Bytes data, const std::string& path,
                                                picture::NeededSize needed);

// The decoders of each kind, for a header already checked.
platform::Result<compiler::Image> decodeWithFreeImage(platform::Bytes data,
                                                      const picture::PictureHeader& header,
                                                      picture::NeededSize needed);
platform::Result<compiler::Image> decodeHeif(platform::Bytes data);

// Loads what the decoders need from their libraries' files, before the process is confined.
void prepareDecoders();

} // namespace tavrix::decoder

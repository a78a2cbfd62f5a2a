#pragma once

#include "compiler/Image.h"
#include "picture/PictureDecoder.h"
#include "picture/PictureHeader.h"
#include "platform/ByteReader.h"
#include "platform/Result.h"

#include <string>

namespace tavrix::decoder {

// Decodes a picture file's bytes in this process, upright and at no less than `needed`: the
// header is read and checked by our own code first, then our own reader for Targa or this
// system's decoder for the format (decodeFormat).
// Only the decoder program calls it. The failure's reason says why; `path` gives the name for the
// header's checks.
platform::Result<compiler::Image> decodePicture(platform::Bytes data, const std::string& path,
                                                picture::NeededSize needed);

// The decoders of each kind, for a header already checked. Linux: FreeImage (stb_image for the
// BMP files it refuses), libheif for HEIC and AVIF.
platform::Result<compiler::Image> decodeWithFreeImage(platform::Bytes data,
                                                      const picture::PictureHeader& header,
                                                      picture::NeededSize needed);
platform::Result<compiler::Image> decodeHeif(platform::Bytes data);
// Windows: the Windows Imaging Component, which prepareWic readies for this thread (false
// without COM: each picture then says so).
platform::Result<compiler::Image> decodeWithWic(platform::Bytes data, int format);
bool prepareWic();
// Ours for PCX, stb_image's for PSD (the merged picture): built on both systems, so that Linux
// tests them against FreeImage, and used where the system's decoder lacks the format.
platform::Result<compiler::Image> decodePcx(platform::Bytes data);
platform::Result<compiler::Image> decodePsd(platform::Bytes data);

// Loads what the decoders need from their libraries' files, before the process is confined.
void prepareDecoders();

} // namespace tavrix::decoder

#pragma once

#include "compiler/Image.h"
#include "platform/ByteReader.h"
#include "platform/Result.h"

namespace tavrix::decoder {

// Decodes a BMP file that FreeImage refuses (it reads only the oldest header versions, while GIMP
// and ImageMagick write versions 4 and 5) with stb_image, after the file passed checkBmp. The
// failure's reason says why; its file is empty.
platform::Result<compiler::Image> decodeFallbackBmp(platform::Bytes data);

} // namespace tavrix::decoder

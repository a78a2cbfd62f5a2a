#pragma once

#include "compiler/Image.h"
#include "compiler/TargaCheck.h"
#include "platform/ByteReader.h"
#include "platform/Result.h"

namespace tavrix::compiler {

// Decodes the picture whose header readTargaHeader gave into RGBA with its top row first,
// whichever corner the file stores first. Every read is checked against the data, so a file cut
// short fails with the reason instead of being read past its end.
platform::Result<Image> decodeTargaPixels(const TargaHeader& header, platform::Bytes data);

} // namespace tavrix::compiler

#pragma once

#include "compiler/DxtEncoder.h"
#include "compiler/Image.h"
#include "platform/ByteReader.h"

namespace tavrix::compiler {

// Decodes DXT1 or DXT5 blocks into `picture` (already sized), rows of blocks from the top; the
// pixels of blocks past the end of `data` stay as they are. Interpolated colours are rounded
// down, as the reference decoders do: one picture decodes the same on every system.
void decodeBlocks(platform::Bytes data, Image& picture, BlockFormat format);

} // namespace tavrix::compiler

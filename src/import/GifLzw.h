#pragma once

#include "platform/ByteReader.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tavrix::import {

// Decodes a GIF image's pixel data (the minimum code size byte, then sub-blocks up to their
// terminator) into palette indices, in the order they are stored. Decoding stops at the end
// code, at a code that is not defined yet, at the end of the data, or when `pixels` is full; the
// number of indices written is returned, so that a picture cut short shows what it holds.
std::uint64_t decodeGifPixels(platform::Bytes data, std::span<std::uint8_t> pixels);

// Appends the pixel data of a GIF image: the minimum code size byte, the LZW codes in
// sub-blocks and their terminator. Every index must be below 2^minimumCodeSize (2 to 8).
void encodeGifPixels(std::span<const std::uint8_t> pixels, int minimumCodeSize,
                     std::vector<std::byte>& out);

} // namespace tavrix::import

#pragma once

#include "compiler/Image.h"
#include "platform/ByteReader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavrix::compiler {

// Bytes of one picture of width x height in a VTF image format; nothing for a format this
// program does not handle (BGRA8888, DXT1, DXT5 only).
std::optional<std::uint64_t> levelDataSize(int width, int height, std::uint32_t format);

// One picture in a handled format.
std::vector<std::byte> encodeLevel(const Image& picture, std::uint32_t format);

// The picture back from exactly levelDataSize bytes of a handled format.
Image decodeLevel(platform::Bytes data, int width, int height, std::uint32_t format);

} // namespace tavrix::compiler

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrix::compiler {

// How a spray's pictures are stored, as the player chooses it:
// - Standard: DXT5, a quarter of the bytes of plain pixels, with soft edges and 8-bit alpha;
// - Sharp: plain BGRA8888 pixels, exactly the picture, four times the bytes of DXT5;
// - Opaque: DXT1, half the bytes of DXT5, for pictures without see-through parts.
enum class TextureFormat { Standard, Sharp, Opaque };

// The format's name on command lines ("standard", "sharp", "opaque").
std::string_view textureFormatName(TextureFormat format);

// The format of a name as textureFormatName gives it; nothing for any other text.
std::optional<TextureFormat> textureFormatNamed(std::string_view name);

// The VTF image format of the largest level: block formats need whole 4 x 4 blocks there, so a
// smaller picture is stored as plain pixels whatever was chosen.
std::uint32_t highResFormatFor(int width, int height,
                               TextureFormat format = TextureFormat::Standard);

// The header's flags: an opaque spray claims no alpha, so that the game does not blend it.
std::uint32_t sprayFlagsFor(TextureFormat format);

} // namespace tavrix::compiler

/*
 * Maps the three texture formats to and from their command-line names through one table, and
 * derives from a format the VTF image format of the largest level and the header flags.
 */
#include "compiler/TextureFormat.h"

#include "compiler/VtfFormat.h"

#include <array>
#include <utility>

namespace tavrix::compiler {

namespace {

constexpr std::array<std::pair<TextureFormat, std::string_view>, 3> kNames{{
    {TextureFormat::Standard, "standard"},
    {TextureFormat::Sharp, "sharp"},
    {TextureFormat::Opaque, "opaque"},
}};

} // namespace

std::string_view textureFormatName(TextureFormat format) {
    for (const auto& [known, name] : kNames) {
        if (known == format)
            return name;
    }
    // Reached only for a value outside the table; it falls back to the default format's name.
    return "standard";
}

std::optional<TextureFormat> textureFormatNamed(std::string_view name) {
    for (const auto& [format, known] : kNames) {
        if (known == name)
            return format;
    }
    return std::nullopt;
}

std::uint32_t highResFormatFor(int width, int height, TextureFormat format) {
    // A side under 4 cannot hold a whole 4 x 4 block, so a 2 x 8 picture is stored as BGRA8888
    // even when Opaque was chosen.
    if (format == TextureFormat::Sharp || width < 4 || height < 4)
        return vtf::kFormatBgra8888;
    return format == TextureFormat::Opaque ? vtf::kFormatDxt1 : vtf::kFormatDxt5;
}

std::uint32_t sprayFlagsFor(TextureFormat format) {
    return format == TextureFormat::Opaque ? vtf::kSprayFlags & ~vtf::kFlagEightBitAlpha
                                           : vtf::kSprayFlags;
}

} // namespace tavrix::compiler

#pragma once

#include "platform/Result.h"

#include "config/IniFile.h"
#include "picture/FrameInspection.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavrix::sizing {

// The format's name for its number (FreeImage's, or HEIC's and AVIF's of their own): "UNKNOWN"
// for -1, "unknown" for a number the table does not hold.
std::string_view formatName(int format);
// The same as the player reads it, from the language file's FORMATS section.
std::string formatText(int format, const config::IniFile& texts);

// "300 px (256 px)": a dimension and the spray side it gives, in the units of the texts.
std::string dimensionLine(std::int64_t dimension, std::int32_t side, const config::IniFile& texts);

// "--> 64": the line that replaces both dimension lines once a frame size is chosen.
std::string chosenSizeLine(std::int32_t edge);

// The choices of the popup's "New Size:" box, in the box's order; the texts start with a blank.
struct NewSizeChoice {
    std::string_view text;
    std::int32_t edge;
};
inline constexpr std::array<NewSizeChoice, 10> kNewSizeChoices{{
    {" 1x1", 1},
    {" 2x2", 2},
    {" 4x4", 4},
    {" 8x8", 8},
    {" 16x16", 16},
    {" 32x32", 32},
    {" 64x64", 64},
    {" 128x128", 128},
    {" 256x256", 256},
    {" 512x512", 512}, // offered only where the game's limit takes one frame of it
}};

} // namespace tavrix::sizing

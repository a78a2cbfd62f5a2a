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

// The size sprays of the frame are scaled to: the chosen frame size when one is chosen for an
// animation, otherwise the spray size of the dimension.
std::int32_t spraySide(std::int32_t dimension, bool animationMode, std::int32_t chosenFrameSize);

// "300 px (256 px)": a dimension and the spray side it gives, in the units of the texts.
std::string dimensionLine(std::int64_t dimension, std::int32_t side, const config::IniFile& texts);

// "--> 64": the line that replaces both dimension lines once a frame size is chosen.
std::string chosenSizeLine(std::int32_t edge);

// "35 KB (21 KB)": the file's size and the predicted size of one compiled frame of
// sprayWidth x sprayHeight, both in whole KB rounded down; "? KB (21 KB)" for a file whose size
// could not be taken; in the units of the texts.
std::string sizeLine(const platform::Result<std::int64_t>& fileBytes, std::int32_t sprayWidth,
                     std::int32_t sprayHeight, const config::IniFile& texts);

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

// The edge of the choice whose text is exactly `text`; nothing for any other text.
std::optional<std::int32_t> newSizeEdge(std::string_view text);

// The lines the information popup shows for one picture, in the language of the texts. A picture
// whose size could not be read has only its format line; one above the picture limit has spray
// sides of 0.
struct FrameInfoLines {
    std::string format;
    std::string width;
    std::string height;
    std::string size;
    // The exact size of one compiled frame at the spray sides shown, for comparing with the
    // game's limit; 0 when the sides are unknown.
    std::int64_t sprayBytes = 0;
};

FrameInfoLines frameInfoLines(const picture::FrameInspection& picture,
                              const platform::Result<std::int64_t>& fileBytes, bool animationMode,
                              std::int32_t chosenFrameSize, const config::IniFile& texts);

} // namespace tavrix::sizing

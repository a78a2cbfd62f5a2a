#pragma once

#include <string>
#include <string_view>

namespace tavrix::build {

// Characters that end a spray name: full stop, colon, space, comma, semicolon and hyphen.
inline constexpr std::string_view kSprayNameSeparators = ".: ,;-";

// The single build's name for a picture whose file name gives none, so that no file is called
// ".vtf".
inline constexpr std::string_view kUnnamedSpray = "spray";

// The spray name of a picture: of the path's last component (separators at its end skipped),
// the first run of characters that holds no separator, keeping only what the game and its
// material file take: ASCII letters, in lower case (the games on Linux find only lower-case
// file names), digits and "_". Every other character is dropped: a quote or backslash would break
// the material's texture line, and other characters may keep the game from finding the file.
// "/pics/My Logo.png" gives "my", "/x/Ärger.png" "rger". Empty when nothing is left.
std::string deriveSprayName(std::string_view path);

} // namespace tavrix::build

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::spray {

// Characters that end a spray name: full stop, colon, space, comma, semicolon and hyphen.
inline constexpr std::string_view kSprayNameSeparators = ".: ,;-";

// The single build's name for a picture whose file name gives none, so that no file is called
// ".vtf".
inline constexpr std::string_view kUnnamedSpray = "spray";

// The spray name of a picture: of the path's last component (separators at its end skipped),
// the first run of characters that holds no separator, written in ASCII (letters of every script
// transliterated: "кот" gives "kot", "猫" "mao"), keeping only what the game and its material
// file take: ASCII letters, in lower case (the games on Linux find only lower-case file names),
// digits and "_". Every other character is dropped: a quote or backslash would break the
// material's texture line, and other characters may keep the game from finding the file.
// "/pics/My Logo.png" gives "my", "/x/Ärger(1).png" "arger1". Empty when nothing is left.
std::string deriveSprayName(std::string_view path);

// The names of one single build's sprays, one for each picture in order: each picture's spray
// name, "spray" where it gives none, and a name already given in this build followed by "_2",
// "_3", ... (the first free one), so that no spray of the build replaces another.
std::vector<std::string> uniqueSprayNames(std::span<const std::string> paths);

// The name of an animated spray whose first frame is the picture at `path`: its spray name
// followed by "_ani".
std::string animatedSprayName(std::string_view path);

} // namespace tavrix::spray

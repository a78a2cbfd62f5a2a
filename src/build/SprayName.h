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
// the first run of characters that holds no separator, with ASCII letters in lower case (the
// games on Linux find only lower-case file names). "/pics/My Logo.png" gives "my". Empty when
// the file name is made only of separators.
std::string deriveSprayName(std::string_view path);

} // namespace tavrix::build

#pragma once

#include <string>
#include <string_view>

namespace tavrix::spray {

// The text as a spray name spells it: ASCII letters in lower case, digits and "_" as they are;
// every other character by its spelling in ASCII from the generated table, which ICU's
// "Any-Latin; Latin-ASCII" gave for that character alone ("кот" gives "kot", "猫" "mao",
// "Ärger" "arger"); what has no such spelling (other ASCII, emoji, bytes that are not UTF-8)
// gives nothing. The same table is built into every system's program, so a picture's spray
// name does not depend on the system or on the ICU it has.
std::string asciiSpelling(std::string_view utf8);

// The generated table: entries "STEP SPELLING ", where STEP is the character's distance in
// hexadecimal from the previous entry's (from U+007F for the first), in rising order.
extern const std::string_view kSpellingTable;

} // namespace tavrix::spray

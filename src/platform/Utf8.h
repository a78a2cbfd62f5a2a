#pragma once

#include <cstddef>
#include <string_view>

namespace tavrix::platform {

// One character of UTF-8 text: its code point and how many bytes it took.
struct Utf8Character {
    char32_t code = 0;
    std::size_t length = 1;
};

// The character that starts at text[at] (at < text.size()). A byte that starts no well-formed
// sequence (a stray continuation, an overlong form, a surrogate, a cut sequence) is U+FFFD of
// length 1, so that a walk over any bytes always moves on.
Utf8Character utf8CharacterAt(std::string_view text, std::size_t at);

} // namespace tavrix::platform

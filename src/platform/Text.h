#pragma once

#include <string>
#include <string_view>

namespace tavrix::platform {

// A blank as the C locale's isspace counts it: space, tab, line feed, vertical tab, form feed
// and carriage return. Unlike isspace it never depends on the locale or on the sign of char.
constexpr bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// True for a non-empty text of ASCII digits only.
constexpr bool isAllDigits(std::string_view text) {
    if (text.empty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// An ASCII capital made small; every other byte (UTF-8 included) stays. Unlike tolower it never
// depends on the locale.
constexpr char toLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with ASCII capitals made small; every other byte stays.
inline std::string toLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = toLowerAscii(c);
    return lower;
}

} // namespace tavrix::platform

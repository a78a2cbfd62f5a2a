#pragma once

namespace tavrix::platform {

// A blank as the C locale's isspace counts it: space, tab, line feed, vertical tab, form feed
// and carriage return. Unlike isspace it never depends on the locale or on the sign of char.
constexpr bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace tavrix::platform

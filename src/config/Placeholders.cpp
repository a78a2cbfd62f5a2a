/*
 * Fills numbered placeholders in a text with values in one left-to-right pass.
 */
#include "config/Placeholders.h"

#include <cstddef>

namespace tavrix::config {

// A placeholder is '%' followed by a digit from 1 to 9 that has a value at that index; the digit
// is skipped after the value. "%1 of %3" with values a and b gives "a of %3", and "%%1" with x
// gives "%x".
std::string fillPlaceholders(std::string_view text, std::span<const std::string_view> values) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < values.size()) {
            filled += values[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

std::string fillPlaceholders(std::string_view text,
                             std::initializer_list<std::string_view> values) {
    return fillPlaceholders(text, std::span<const std::string_view>(values.begin(), values.size()));
}

} // namespace tavrix::config

/*
 * Fills the placeholders %1 to %9 of a language text in a single pass.
 */
#include "config/TextArguments.h"

namespace tavrix::config {

std::string withArguments(std::string_view text,
                          std::initializer_list<std::string_view> arguments) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // A digit from 1 to 9 after the current character gives an index; anything else gives 9.
        // For "%2" with {"a", "b"}, '2' gives 1, so "b" is written.
        const std::size_t number = next >= '1' && next <= '9' ? std::size_t(next - '1') : 9;
        if (text[i] == '%' && number < arguments.size()) {
            filled += *(arguments.begin() + number);
            // Steps past the digit so it is not copied after the argument.
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

} // namespace tavrix::config

#include "platform/TerminalText.h"

#include <cstdio>

namespace tavrix::platform {

namespace {

void appendEscaped(std::string& out, std::string_view bytes) {
    for (const char c : bytes) {
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(c));
        out += escaped;
    }
}

// The length of the whole UTF-8 character starting at `at`, or 0 when none starts there.
std::size_t utf8Length(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                                                              : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if (next < 0x80 || next > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

std::string escapeControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (byte < 0x20 || byte == 0x7F)
                appendEscaped(out, text.substr(i, 1));
            else
                out += text[i];
            ++i;
            continue;
        }
        const std::size_t length = utf8Length(text, i);
        const std::string_view character = text.substr(i, length == 0 ? 1 : length);
        // U+0080 to U+009F are the C1 controls (U+009B starts escape sequences like ESC [), and
        // so are the raw bytes 0x80 to 0x9F of a name that is not UTF-8.
        const bool c1 = length == 2
                            ? byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F
                            : length == 0 && byte <= 0x9F;
        if (c1)
            appendEscaped(out, character);
        else
            out += character;
        i += character.size();
    }
    return out;
}

} // namespace tavrix::platform

#include "platform/TerminalText.h"

#include "platform/Utf8.h"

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
        // A byte of 0x80 or more that starts no well-formed character is one byte long.
        const Utf8Character decoded = utf8CharacterAt(text, i);
        const std::string_view character = text.substr(i, decoded.length);
        // U+0080 to U+009F are the C1 controls (U+009B starts escape sequences like ESC [), and
        // so are the raw bytes 0x80 to 0x9F of a name that is not UTF-8.
        const bool c1 = decoded.length > 1 ? decoded.code <= 0x9F : byte <= 0x9F;
        if (c1)
            appendEscaped(out, character);
        else
            out += character;
        i += character.size();
    }
    return out;
}

} // namespace tavrix::platform

/*
 * Decodes one UTF-8 character at a time, strictly. The lead byte gives the length, then the
 * continuation bytes and the value's range are checked, and any failure comes back as U+FFFD of
 * length 1.
 */
#include "platform/Utf8.h"

namespace tavrix::platform {

namespace {

// Length of the UTF-8 sequence a lead byte starts; 0 when it cannot start one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only start overlong two-byte forms, so they start nothing.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

} // namespace

Utf8Character utf8CharacterAt(std::string_view text, std::size_t at) {
    constexpr Utf8Character broken{U'\uFFFD', 1};
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || text.size() - at < length)
        return broken;
    if (length == 1)
        return {lead, 1};
    // Keeps the lead's payload bits: for length 3, 0x7F >> 3 is 0x0F, four bits.
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return broken;
        code = (code << 6) | (next & 0x3Fu);
    }
    // E0 80 80 decodes to 0, below 0x800, so it is treated as broken.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000}; // overlong forms are broken
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
        return broken;
    return {code, length};
}

} // namespace tavrix::platform

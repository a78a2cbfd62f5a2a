#include "platform/DisplayOrder.h"

#include <cstring>
#include <langinfo.h>
#include <locale.h>
#include <utility>
#include <wchar.h>
#include <wctype.h>

namespace tavrix::platform {

namespace {

// The user's locale, with Unicode case tables even when its own character set has none (the
// plain C locale folds ASCII only, and every text here is UTF-8).
locale_t makeDisplayLocale() {
    locale_t locale = newlocale(LC_ALL_MASK, "", nullptr);
    if (!locale)
        locale = newlocale(LC_ALL_MASK, "C", nullptr);
    if (locale && std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") != 0) {
        if (locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale))
            locale = unicode;
    }
    return locale;
}

locale_t displayLocale() {
    static const locale_t locale = makeDisplayLocale();
    return locale;
}

// Length of the UTF-8 sequence a lead byte starts; 0 when it cannot start one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The code point at text[i] and its length in bytes; U+FFFD and 1 for a broken sequence.
std::pair<char32_t, std::size_t> decodeAt(std::string_view text, std::size_t i) {
    constexpr std::pair<char32_t, std::size_t> broken{U'\uFFFD', 1};
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || text.size() - i < length)
        return broken;
    if (length == 1)
        return {lead, 1};
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80)
            return broken;
        code = (code << 6) | (next & 0x3Fu);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000}; // overlong forms are broken
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
        return broken;
    return {code, length};
}

// Every text is UTF-8, whatever the locale's own character set.
std::wstring decodeUtf8(std::string_view text) {
    std::wstring wide;
    wide.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto [code, length] = decodeAt(text, i);
        wide.push_back(static_cast<wchar_t>(code));
        i += length;
    }
    return wide;
}

std::wstring foldCase(std::wstring text, locale_t locale) {
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(towlower_l(static_cast<wint_t>(c), locale));
    return text;
}

} // namespace

int compareByLocale(std::string_view a, std::string_view b) {
    const locale_t locale = displayLocale();
    if (!locale)
        return 0;
    const std::wstring wideA = decodeUtf8(a);
    const std::wstring wideB = decodeUtf8(b);
    if (const int folded =
            wcscoll_l(foldCase(wideA, locale).c_str(), foldCase(wideB, locale).c_str(), locale))
        return folded;
    return wcscoll_l(wideA.c_str(), wideB.c_str(), locale);
}

} // namespace tavrix::platform

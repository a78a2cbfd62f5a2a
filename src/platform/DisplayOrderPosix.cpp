#include "platform/DisplayOrder.h"

#include "platform/Utf8.h"

#include <cstring>
#include <langinfo.h>
#include <locale.h>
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

// Every text is UTF-8, whatever the locale's own character set.
std::wstring decodeUtf8(std::string_view text) {
    std::wstring wide;
    wide.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Character character = utf8CharacterAt(text, i);
        wide.push_back(static_cast<wchar_t>(character.code));
        i += character.length;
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

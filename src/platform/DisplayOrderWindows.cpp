/*
 * Orders texts on Windows by the user's default locale, first ignoring case and then with case,
 * for compareForDisplay.
 */
#include "platform/DisplayOrder.h"

#include "platform/WindowsText.h"

#include <windows.h>

namespace tavrix::platform {

namespace {

int compareWith(const std::wstring& a, const std::wstring& b, DWORD flags) {
    const int result =
        ::CompareStringEx(LOCALE_NAME_USER_DEFAULT, flags, a.c_str(), static_cast<int>(a.size()),
                          b.c_str(), static_cast<int>(b.size()), nullptr, nullptr, 0);
    // CompareStringEx gives 1, 2 or 3, so subtracting CSTR_EQUAL gives -1, 0 or 1; a failed call
    // (0) counts as equal.
    return result == 0 ? 0 : result - CSTR_EQUAL;
}

} // namespace

int compareByLocale(std::string_view a, std::string_view b) {
    const std::wstring wideA = toWide(a);
    const std::wstring wideB = toWide(b);
    if (const int folded = compareWith(wideA, wideB, LINGUISTIC_IGNORECASE))
        return folded;
    return compareWith(wideA, wideB, 0);
}

} // namespace tavrix::platform

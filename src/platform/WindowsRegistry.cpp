/*
 * Reads keys and text values for Registry. The hive selects HKEY_LOCAL_MACHINE or
 * HKEY_CURRENT_USER, and only LocalMachine uses the 32-bit view.
 */
#include "platform/WindowsRegistry.h"

#include "platform/WindowsText.h"

#include <windows.h>

namespace tavrix::platform {

namespace {

HKEY rootOf(Hive hive) {
    return hive == Hive::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

REGSAM viewOf(Hive hive) {
    // KEY_WOW64_32KEY picks the 32-bit view, while 0 leaves the process's own view for
    // CurrentUser.
    return hive == Hive::LocalMachine ? KEY_WOW64_32KEY : 0;
}

} // namespace

bool WindowsRegistry::canOpen(Hive hive, std::string_view key) const {
    HKEY opened = nullptr;
    if (::RegOpenKeyExW(rootOf(hive), toWide(key).c_str(), 0, KEY_READ | viewOf(hive), &opened) !=
        ERROR_SUCCESS)
        return false;
    ::RegCloseKey(opened);
    return true;
}

std::optional<std::string> WindowsRegistry::value(Hive hive, std::string_view key,
                                                  std::string_view name) const {
    const std::wstring wideKey = toWide(key);
    const std::wstring wideName = toWide(name);
    // A text; one of REG_EXPAND_SZ comes with its %VARIABLES% filled in, as a REG_SZ.
    const DWORD flags = RRF_RT_REG_SZ | (hive == Hive::LocalMachine ? RRF_SUBKEY_WOW6432KEY : 0);
    // The first RegGetValueW call, with no buffer, only reports the size in bytes, null included;
    // the second fills the text.
    DWORD bytes = 0;
    if (::RegGetValueW(rootOf(hive), wideKey.c_str(), wideName.c_str(), flags, nullptr, nullptr,
                       &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    // The byte count is turned into wchar_t elements plus one spare: 10 bytes give 6 elements.
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (::RegGetValueW(rootOf(hive), wideKey.c_str(), wideName.c_str(), flags, nullptr, text.data(),
                       &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    // The text is cut at the first null, dropping the terminator and the spare; with no null the
    // whole buffer stays.
    text.resize(text.find(L'\0') == std::wstring::npos ? text.size() : text.find(L'\0'));
    return fromWide(text);
}

} // namespace tavrix::platform

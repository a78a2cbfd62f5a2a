#include "platform/DataHome.h"

#include "platform/WindowsText.h"

#include <cerrno>
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace tavrix::platform {

// %LOCALAPPDATA%: what the Windows build's installed copy keeps its player's folder below.
Result<std::string> userDataHome() {
    const DWORD size = ::GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
    if (size > 1) {
        std::wstring value(size, L'\0');
        value.resize(::GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), size));
        return fromWide(value);
    }
    PWSTR known = nullptr;
    if (::SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &known) == S_OK) {
        std::string path = fromWide(known);
        ::CoTaskMemFree(known);
        return path;
    }
    ::CoTaskMemFree(known);
    return Failure{"LOCALAPPDATA", "is not set, and the account has no home folder", ENOENT,
                   ReasonKey{"REASONS", "NoHome", {}}}; // as the language file names it
}

} // namespace tavrix::platform

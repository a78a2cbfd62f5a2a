#include "platform/SystemError.h"

#include "platform/WindowsText.h"

#include <cstring>
#include <windows.h>

namespace tavrix::platform {

std::string systemErrorText(int errorNumber) {
    // The system's own text, in the user's language, for the Win32 error the errno stands for;
    // the C runtime's English text for the few that Win32 has no code of.
    const DWORD code = errorNumber == 0 ? ERROR_SUCCESS : win32FromErrno(errorNumber);
    if (code == 0 && errorNumber != 0)
        return std::strerror(errorNumber);
    LPWSTR text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    if (length == 0)
        return std::strerror(errorNumber);
    std::string message = fromWide(std::wstring_view(text, length));
    ::LocalFree(text);
    while (!message.empty() &&
           (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
        message.pop_back();
    return message;
}

} // namespace tavrix::platform

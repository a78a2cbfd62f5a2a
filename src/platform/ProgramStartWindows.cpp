#include "platform/ProgramStart.h"

#include "platform/WindowsText.h"

#include <windows.h>

#include <shellapi.h>

namespace tavrix::platform {

std::vector<std::string> startProgram(int, char**) {
    ::SetConsoleOutputCP(CP_UTF8);
    ::SetConsoleCP(CP_UTF8);
    // argv holds the arguments in the ANSI code page; the UTF-16 command line holds them all.
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide && i < count; ++i)
        arguments.push_back(fromWide(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

} // namespace tavrix::platform

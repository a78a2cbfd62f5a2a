#include "platform/Terminal.h"

#include <io.h>
#include <windows.h>

namespace tavrix::platform {

namespace {

// A console that cannot say its width is taken as the classic one.
constexpr int kDefaultColumns = 80;

} // namespace

bool isTerminal(std::FILE* stream) {
    return ::_isatty(::_fileno(stream)) != 0;
}

int terminalColumns(std::FILE* terminal) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(terminal)));
    if (!::GetConsoleScreenBufferInfo(handle, &info))
        return kDefaultColumns;
    const int columns = info.srWindow.Right - info.srWindow.Left + 1;
    return columns > 0 ? columns : kDefaultColumns;
}

} // namespace tavrix::platform

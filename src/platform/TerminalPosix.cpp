#include "platform/Terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace tavrix::platform {

namespace {

// A terminal that cannot say its width is taken as the classic one.
constexpr int kDefaultColumns = 80;

} // namespace

bool isTerminal(std::FILE* stream) {
    return ::isatty(::fileno(stream)) == 1;
}

int terminalColumns(std::FILE* terminal) {
    winsize size{};
    if (::ioctl(::fileno(terminal), TIOCGWINSZ, &size) != 0 || size.ws_col == 0)
        return kDefaultColumns;
    return size.ws_col;
}

} // namespace tavrix::platform

// A helper for the confinement tests: reads one request byte at a time from its standard input
// and answers on its standard output with a 4-byte little-endian length and that many bytes.
//   'e': answers "echo"        'c': crashes (writes through a null pointer)
//   'w': waits for more input without answering, until its input ends
#include <windows.h>

#include <cstdint>
#include <cstring>

namespace {

void answer(const char* text) {
    const auto length = static_cast<std::uint32_t>(std::strlen(text));
    char reply[64];
    for (int i = 0; i < 4; ++i)
        reply[i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    std::memcpy(reply + 4, text, length);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), reply, 4 + length, &written, nullptr);
}

LONG WINAPI endQuietly(EXCEPTION_POINTERS* exception) {
    TerminateProcess(GetCurrentProcess(), exception->ExceptionRecord->ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

} // namespace

int main() {
    // As the decoder does: a crash ends the process quietly, with no debugger or error box.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    SetUnhandledExceptionFilter(endQuietly);
    for (;;) {
        char request = 0;
        DWORD read = 0;
        if (!ReadFile(GetStdHandle(STD_INPUT_HANDLE), &request, 1, &read, nullptr) || read == 0)
            return 0;
        if (request == 'e')
            answer("echo");
        if (request == 'c') {
            volatile int* nowhere = nullptr;
            *nowhere = 1;
        }
    }
}

// A helper for the helper-session tests: reads one request byte at a time from its standard
// input and answers on its standard output with a 4-byte little-endian length and that many
// bytes. 'e' answers "echo", 'c' crashes (SIGSEGV), 'w' waits without answering.
#include <csignal>
#include <cstdint>
#include <cstring>
#include <unistd.h>

int main() {
    for (;;) {
        char request = 0;
        if (::read(STDIN_FILENO, &request, 1) != 1)
            return 0;
        if (request == 'e') {
            const char reply[8] = {4, 0, 0, 0, 'e', 'c', 'h', 'o'};
            if (::write(STDOUT_FILENO, reply, sizeof reply) != sizeof reply)
                return 1;
        }
        if (request == 'c') {
            // The default action, not a sanitizer's handler, which would end it with SIGABRT.
            std::signal(SIGSEGV, SIG_DFL);
            std::raise(SIGSEGV);
        }
    }
}

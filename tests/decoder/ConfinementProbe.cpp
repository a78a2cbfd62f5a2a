// Confines itself as the decoder does, then tries what a taken-over decoder would, and prints
// what happened, one "name=value" a line: the errno of each attempt (0 when it succeeded) and the
// limits in force.
#include "decoder/Confinement.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

int attempt(int result) {
    return result < 0 ? errno : 0;
}

long long limitOf(int resource) {
    rlimit value{};
    ::getrlimit(resource, &value);
    return value.rlim_cur == RLIM_INFINITY ? -1 : static_cast<long long>(value.rlim_cur);
}

} // namespace

int main(int argc, char** argv) {
    tavrix::decoder::confineDecoder();
    const int open = attempt(::open(argc > 1 ? argv[1] : "/etc/hostname", O_RDONLY));
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    const int fork = attempt(child);
    const int socket = attempt(::socket(AF_INET, SOCK_STREAM, 0));
    bool threadRan = false;
    std::thread([&threadRan] { threadRan = true; }).join();
    std::printf("open=%d\nfork=%d\nsocket=%d\nthread=%d\ncpu=%lld\naddress=%lld\ncore=%lld\n", open,
                fork, socket, threadRan ? 1 : 0, limitOf(RLIMIT_CPU), limitOf(RLIMIT_AS),
                limitOf(RLIMIT_CORE));
    return 0;
}

// Prints each argument on a line of its own as "[TEXT]", in UTF-8: what the program was given.
// "--wait" waits to be killed; "--flood" writes output without end; "--where" writes its current
// folder to its error output; "--handle N" says whether the handle N, a set event in its parent,
// reached it.
#include "platform/ProgramStart.h"
#include "platform/Utf8Path.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = tavrix::platform::startProgram(argc, argv);
    if (!arguments.empty() && arguments[0] == "--wait")
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    if (!arguments.empty() && arguments[0] == "--flood")
        for (;;)
            std::fputs("flood flood flood flood flood flood flood flood flood flood\n", stdout);
    if (!arguments.empty() && arguments[0] == "--where") {
        const std::string folder = tavrix::platform::utf8Text(std::filesystem::current_path());
        std::fprintf(stderr, "%s\n", folder.c_str());
        return 0;
    }
    if (arguments.size() == 2 && arguments[0] == "--handle") {
        const auto handle =
            reinterpret_cast<HANDLE>(std::strtoull(arguments[1].c_str(), nullptr, 10));
        DWORD flags = 0;
        const bool reached = ::GetHandleInformation(handle, &flags) &&
                             ::WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
        std::printf("%s\n", reached ? "inherited" : "not inherited");
        return 0;
    }
    for (const std::string& argument : arguments)
        std::printf("[%s]\n", argument.c_str());
    return 7;
}

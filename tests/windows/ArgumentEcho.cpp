// Prints each argument on a line of its own as "[TEXT]", in UTF-8: what the program was given.
// "--wait" waits to be killed; "--flood" writes output without end.
#include "platform/ProgramStart.h"

#include <chrono>
#include <cstdio>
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
    for (const std::string& argument : arguments)
        std::printf("[%s]\n", argument.c_str());
    return 7;
}

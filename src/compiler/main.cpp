// vtex: Tavrix's texture compiler, started by the spray builders in the work folder convt.
#include "compiler/Vtex.h"
#include "platform/ProgramStart.h"
#include "platform/TerminalPrompt.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = tavrix::platform::startProgram(argc, argv);
    tavrix::platform::TerminalPrompt prompt =
        tavrix::platform::TerminalPrompt::forStandardStreams();
    return tavrix::compiler::runVtex(arguments, prompt, stdout);
}

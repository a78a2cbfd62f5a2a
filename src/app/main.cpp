#include "app/cli/CommandLine.h"
#include "app/cli/DialogStart.h"
#include "platform/MemoryReuse.h"
#include "platform/ProgramName.h"
#include "platform/ProgramStart.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    // The arguments as UTF-8 whatever the system's code page, after the program's own name.
    std::vector<std::string> arguments = tavrix::platform::startProgram(argc, argv);
    std::vector<char*> utf8Argv{argv[0]};
    for (std::string& argument : arguments)
        utf8Argv.push_back(argument.data());
    tavrix::platform::setProgramNameFromPath(argv[0]);
    tavrix::platform::keepFreedMemoryForReuse();
    // A command works without a window and never starts the GUI.
    if (const auto status = tavrix::app::runCommandLine(utf8Argv))
        return *status;
    return tavrix::app::startDialog(utf8Argv);
}

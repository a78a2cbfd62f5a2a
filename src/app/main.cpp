#include "app/cli/CommandLine.h"
#include "app/cli/DialogStart.h"
#include "platform/MemoryReuse.h"
#include "platform/ProgramName.h"

int main(int argc, char** argv) {
    tavrix::platform::setProgramNameFromPath(argv[0]);
    tavrix::platform::keepFreedMemoryForReuse();
    // A command works without a window and never starts the GUI.
    if (const auto status = tavrix::app::runCommandLine(std::span<char*>(argv, argc)))
        return *status;
    return tavrix::app::startDialog(std::span<char* const>(argv, argc));
}

#include "app/ui/SprayApp.h"
#include "platform/MemoryReuse.h"
#include "platform/ProgramName.h"

// The dialog's program, started by `tavrix` when no command is given; argv[0] is still the
// name the user started.
int main(int argc, char** argv) {
    tavrix::platform::setProgramNameFromPath(argv[0]);
    tavrix::platform::keepFreedMemoryForReuse();
    tavrix::app::SprayApp application(argc, argv);
    return application.run();
}

#include "app/cli/CommandLine.h"
#include "app/core/Session.h"
#include "app/ui/MessageBoxPrompt.h"
#include "app/ui/SprayDialog.h"
#include "platform/ProgramName.h"

#include <QApplication>

int main(int argc, char** argv) {
    tavrix::platform::setProgramNameFromPath(argv[0]);
    // A command works without a window and never starts the GUI.
    if (const auto status = tavrix::app::runCommandLine(std::span<char*>(argv, argc)))
        return *status;

    QApplication application(argc, argv);
    tavrix::app::MessageBoxPrompt prompt;
    tavrix::app::SprayDialog dialog(tavrix::app::Session::start(prompt));
    prompt.setMainWindow(&dialog);
    dialog.exec();
    return 0;
}

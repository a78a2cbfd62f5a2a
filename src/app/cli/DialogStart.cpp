#include "app/cli/DialogStart.h"

#include "app/cli/Command.h"
#include "app/cli/CommandFailure.h"
#include "app/core/Session.h"
#include "platform/OwnProgram.h"
#include "platform/TerminalPrompt.h"

namespace tavrix::app {

namespace {

platform::Failure dialogFailure(std::span<char* const> argv) {
    const platform::Result<platform::Installation> self = platform::ownInstallation();
    if (!self.ok())
        return self.failure();
    return platform::replaceProcessWith(self.value().program(kDialogProgram), argv);
}

} // namespace

int startDialog(std::span<char* const> argv) {
    platform::TerminalPrompt prompt = platform::TerminalPrompt::forStandardStreams();
    // In the language the dialog would have spoken, where its file can be read yet.
    reportFailure(prompt, Session::languageBeforeStart(), dialogFailure(argv));
    return kExitFailed;
}

} // namespace tavrix::app

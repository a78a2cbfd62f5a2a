#include "app/cli/DialogStart.h"

#include "app/cli/Command.h"
#include "platform/OwnProgram.h"
#include "platform/Paths.h"
#include "platform/ProgramName.h"
#include "platform/TerminalPrompt.h"

namespace tavrix::app {

namespace {

platform::Failure dialogFailure(std::span<char* const> argv) {
    const platform::Result<std::string> self = platform::ownProgramPath();
    if (!self.ok())
        return self.failure();
    const std::string dialog = platform::joinPath(platform::folderOf(self.value()), kDialogProgram);
    return platform::replaceProcessWith(dialog, argv);
}

} // namespace

int startDialog(std::span<char* const> argv) {
    const platform::Failure failure = dialogFailure(argv);
    platform::TerminalPrompt::forStandardStreams().show(
        {failure.line(), platform::programName(), platform::MessageIcon::Error});
    return kExitFailed;
}

} // namespace tavrix::app

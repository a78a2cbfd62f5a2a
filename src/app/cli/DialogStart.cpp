#include "app/cli/DialogStart.h"

#include "app/cli/Command.h"
#include "app/cli/CommandFailure.h"
#include "platform/OwnProgram.h"
#include "platform/Paths.h"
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
    platform::TerminalPrompt prompt = platform::TerminalPrompt::forStandardStreams();
    reportFailure(prompt, dialogFailure(argv));
    return kExitFailed;
}

} // namespace tavrix::app

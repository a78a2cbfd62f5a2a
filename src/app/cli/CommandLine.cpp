#include "app/cli/CommandLine.h"

#include "app/cli/Command.h"
#include "app/cli/CommandFailure.h"
#include "platform/TerminalPrompt.h"
#include "platform/Version.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::app {

namespace {

void printHelp(std::FILE* out) {
    std::fprintf(out, "Usage: tavrix [COMMAND [OPTIONS] [ARGUMENTS]]\n\n"
                      "Without a command, opens the dialog. Commands:\n");
    for (const Command& command : allCommands())
        std::fprintf(out, "  %.*s\n", static_cast<int>(command.usage.size()), command.usage.data());
    std::fprintf(out, "  --help                show this text\n"
                      "  --version             show the version\n");
}

} // namespace

std::optional<int> runCommandLine(std::span<char*> argv) {
    if (argv.size() < 2)
        return std::nullopt;
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h") {
        printHelp(stdout);
        return kExitOk;
    }
    if (name == "--version") {
        const std::string_view version = platform::programVersion();
        std::printf("tavrix %.*s\n", static_cast<int>(version.size()), version.data());
        return kExitOk;
    }
    for (const Command& command : allCommands()) {
        if (command.name == name)
            return command.run(std::vector<std::string>(argv.begin() + 2, argv.end()));
    }
    platform::TerminalPrompt prompt = platform::TerminalPrompt::forStandardStreams();
    reportFailure(prompt, {{}, "unknown command '" + std::string(name) + "'"});
    std::fprintf(stderr, "\n");
    printHelp(stderr);
    return kExitUsage;
}

} // namespace tavrix::app

#include "app/cli/Command.h"

#include "app/cli/ListCommand.h"

#include <array>

namespace tavrix::app {

std::span<const Command> allCommands() {
    // Each command is defined in a file of its own and listed here.
    static const std::array commands{
        Command{"list", "list [--account NAME] print the folders, accounts and games found",
                runListCommand},
    };
    return commands;
}

} // namespace tavrix::app

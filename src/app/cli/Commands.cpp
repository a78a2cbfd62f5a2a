#include "app/cli/Command.h"

#include <array>

namespace tavrix::app {

std::span<const Command> allCommands() {
    // Each command is defined in a file of its own and listed here.
    static const std::array<Command, 0> commands{};
    return commands;
}

} // namespace tavrix::app

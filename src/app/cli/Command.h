#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::app {

// Exit statuses of the command line.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // a frame failed, nothing was imported, an error was shown
inline constexpr int kExitUsage = 2;  // a wrong command line, an unknown account or game

// One command of the command line: its name, a line of usage for --help, and what runs it with
// the arguments that follow the name.
struct Command {
    std::string_view name;
    std::string_view usage;
    int (*run)(const std::vector<std::string>& arguments);
};

// Every command, in the order --help lists them.
std::span<const Command> allCommands();

} // namespace tavrix::app

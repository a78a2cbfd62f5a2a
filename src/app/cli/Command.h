#pragma once

#include "config/LanguageTexts.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::app {

// Exit statuses of the command line.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // a frame failed, nothing was imported, an error was shown
inline constexpr int kExitUsage = 2;  // a wrong command line, an unknown account or game

// One way of writing a command, and the language file's text that says what it does: a line of
// --help.
struct CommandForm {
    std::string_view syntax;
    config::LanguageKey description;
};

// One command of the command line: its name, its forms for --help, and what runs it with the
// arguments that follow the name.
struct Command {
    std::string_view name;
    std::span<const CommandForm> forms;
    int (*run)(const std::vector<std::string>& arguments);
};

// Every command, in the order --help lists them.
std::span<const Command> allCommands();

} // namespace tavrix::app

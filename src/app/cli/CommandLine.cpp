/*
 * Acts on the first command-line argument. --help or -h prints help, --version prints the version,
 * and a known command's name runs that command with the remaining arguments. Anything else reports
 * an unknown command, then prints help to standard error. With no argument nothing is returned, so
 * the caller can do otherwise. Help lists every form of every command in allCommands order, then
 * --help and --version, each laid out by printForm.
 */
#include "app/cli/CommandLine.h"

#include "app/cli/Command.h"
#include "app/cli/CommandFailure.h"
#include "app/core/Session.h"
#include "config/LanguageTexts.h"
#include "platform/TerminalPrompt.h"
#include "platform/Version.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::app {

namespace {

// The syntax, and what it does beside it, or below it when the syntax is too long.
void printForm(std::FILE* out, std::string_view syntax, const std::string& description) {
    // Descriptions start 22 characters after the two-space indent. For example, a 9-character
    // syntax gets 13 spaces of padding, while one of 22 or more characters puts its description on
    // the next line at the same column.
    constexpr int kColumn = 22;
    const int length = static_cast<int>(syntax.size());
    if (length < kColumn)
        std::fprintf(out, "  %.*s%*s%s\n", length, syntax.data(), kColumn - length, "",
                     description.c_str());
    else
        std::fprintf(out, "  %.*s\n  %*s%s\n", length, syntax.data(), kColumn, "",
                     description.c_str());
}

void printHelp(std::FILE* out, const config::IniFile& texts) {
    namespace lang = config::lang;
    std::fprintf(
        out, "%s\n\n%s\n",
        config::languageText(texts, lang::kCliHelpUsage, {"tavrix [COMMAND [OPTIONS] [ARGUMENTS]]"})
            .c_str(),
        config::languageText(texts, lang::kCliHelpCommands).c_str());
    for (const Command& command : allCommands()) {
        for (const CommandForm& form : command.forms)
            printForm(out, form.syntax, config::languageText(texts, form.description));
    }
    printForm(out, "--help", config::languageText(texts, lang::kCliHelpHelp));
    printForm(out, "--version", config::languageText(texts, lang::kCliHelpVersion));
}

} // namespace

// Returns nullopt only when argv holds the program name alone; every other path yields an exit
// status.
std::optional<int> runCommandLine(std::span<char*> argv) {
    if (argv.size() < 2)
        return std::nullopt;
    const std::string_view name = argv[1];
    if (name == "--help" || name == "-h") {
        printHelp(stdout, app::Session::languageBeforeStart());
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
    const config::IniFile texts = app::Session::languageBeforeStart();
    reportFailure(prompt, texts,
                  {{}, config::languageText(texts, config::lang::kCliUnknownCommand, {name})});
    std::fprintf(stderr, "\n");
    printHelp(stderr, texts);
    return kExitUsage;
}

} // namespace tavrix::app

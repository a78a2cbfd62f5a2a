/*
 * Checks runCommandLine's result: no value when no command is given, meaning the dialog opens, and
 * an exit status otherwise.
 */
#include "app/cli/CommandLine.h"
#include "app/cli/Command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrix::app {
namespace {

// The char pointers point into words, which lives until runCommandLine returns.
std::optional<int> run(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    return runCommandLine(argv);
}

TEST(CommandLine, NoCommandOpensTheDialog) {
    EXPECT_FALSE(run({"tavrix"}));
}

TEST(CommandLine, HelpVersionAndUnknownCommands) {
    EXPECT_EQ(run({"tavrix", "--help"}), kExitOk);
    EXPECT_EQ(run({"tavrix", "--version"}), kExitOk);
    EXPECT_EQ(run({"tavrix", "frobnicate"}), kExitUsage);
}

} // namespace
} // namespace tavrix::app

/*
 * Runs the list command through CommandFixture and checks its whole printed output, its exit code
 * and the messages it shows. The constructor writes a minimal language and settings file.
 * steamTree() adds a Steam tree under HOME for the tests that need one.
 */
#include "app/cli/ListCommand.h"
#include "app/cli/Command.h"

#include "CommandFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace tavrix::app {
namespace {

namespace fs = std::filesystem;

// Runs `tavrix list` in a program directory with Steam's tree under a temporary HOME.
class ListCommandTest : public testing::CommandFixture {
protected:
    // The only error text is the one for missing Steam. The custom Steam folder is switched off,
    // so Steam can be found only below HOME.
    ListCommandTest() {
        testing::writeFile(program / "language.ini", "[ERROR]\nInitSteamPath=No Steam here.\n");
        testing::writeFile(program / "settings.ini", "[DEBUG]\nUseCustomSteamDir=no\n");
    }

    // One account holds the deathmatch folder twice, differing only in case. A lower-case
    // sourcemods folder sits beside the accounts. The registry holds only a German language and no
    // InstallPath.
    void steamTree() {
        const fs::path apps = home / ".local/share/Steam/steamapps";
        for (const char* folder :
             {"alice/counter-strike source", "alice/half-life 2 deathmatch",
              "bob/Half-Life 2 Deathmatch", "bob/half-life 2 deathmatch", "sourcemods/zmod"})
            fs::create_directories(apps / folder);
        testing::writeFile(home / ".steam/registry.vdf",
                           "\"Registry\" { \"HKCU\" { \"Software\" { \"Valve\" { \"Steam\" {\n"
                           "\"language\" \"german\" } } } } }\n");
    }

    int run(const Arguments& arguments) { return CommandFixture::run(listCommand, arguments); }
};

TEST_F(ListCommandTest, PrintsWhatTheDialogShowsForTheChosenAccount) {
    steamTree();
    const std::string apps = home.string() + "/.local/share/Steam/steamapps";
    // The selected account comes from --account and not from the first listed one. Its games show
    // only the lower-case deathmatch folder, next to the zmod mod.
    ASSERT_EQ(run({"--account", "bob"}), kExitOk);
    EXPECT_EQ(output, "program directory: " + program.string() +
                          "\n"
                          "steam path: " +
                          home.string() +
                          "/.local/share/Steam\n"
                          "steam language: german\n"
                          "steamapps folder: " +
                          apps +
                          "\n"
                          "account: alice\n"
                          "account: bob\n"
                          "account: sourcemods\n"
                          "selected account: bob\n"
                          "game: half-life 2 deathmatch\n"
                          "game: zmod\n"
                          "selected game: half-life 2 deathmatch\n"
                          "game folder: " +
                          apps +
                          "/bob/half-life 2 deathmatch/hl2mp_german\n"
                          "logo folder: " +
                          apps + "/bob/half-life 2 deathmatch/hl2mp_german/materials/vgui/logos\n");
    // A successful list shows no message at all.
    EXPECT_TRUE(prompt.shown().empty());
}

// With no Steam the path and language are empty, so the steamapps folder is just /SteamApps. No
// account or game lines appear, but the selected lines still do, empty.
TEST_F(ListCommandTest, WithoutSteamPrintsEmptyValuesAndFails) {
    EXPECT_EQ(run({}), kExitFailed);
    EXPECT_EQ(output, "program directory: " + program.string() +
                          "\n"
                          "steam path: \n"
                          "steam language: \n"
                          "steamapps folder: /SteamApps\n"
                          "selected account: \n"
                          "selected game: \n"
                          "game folder: \n"
                          "logo folder: \n");
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"No Steam here."});
}

TEST_F(ListCommandTest, WrongCommandLinesAndUnknownAccountsAreUsageErrors) {
    steamTree();
    // The cases are a missing option value, an unknown option, a bare word, an account differing
    // only in case, and an unknown account.
    const std::vector<std::vector<std::string>> wrong{
        {"--account"}, {"--verbose"}, {"alice"}, {"--account", "ALICE"}, {"--account", "nobody"}};
    for (const auto& arguments : wrong) {
        // Each case gets a fresh prompt, so the count below sees only that run's messages.
        testing::ScriptedPrompt fresh;
        std::swap(prompt, fresh);
        EXPECT_EQ(run(arguments), kExitUsage) << arguments.back();
        EXPECT_EQ(output, "") << arguments.back();
        // Every usage error prints nothing and shows exactly one message captioned with the
        // program name.
        ASSERT_EQ(prompt.shown().size(), 1u) << arguments.back();
        EXPECT_EQ(prompt.shown()[0].caption, "tavrix");
    }
    // The prompt now holds only the last case's message, which names the unknown account.
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"unknown account 'nobody'"});
}

} // namespace
} // namespace tavrix::app

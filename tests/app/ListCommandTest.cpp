/*
 * Tests `tavrix list`, which prints one "key: value" line for each Steam detail it finds and
 * reports problems through the prompt. The fixture writes a language file holding the two message
 * texts the tests compare against, plus a settings file. Before running, each test builds one
 * Steam tree under the temporary home, or none: steamTree builds account folders inside steamapps,
 * and todaysSteamTree builds library, login and app manifest files. run passes the arguments to
 * listCommand through CommandFixture, which collects output and prompt.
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
    ListCommandTest() {
        testing::writeFile(program / "language.ini",
                           "[ERROR]\nInitSteamPath=No Steam here.\n"
                           "[COMMANDLINE]\nUnknownAccount=unknown account '%1'\n");
        // Turns off the custom Steam directory setting for every test.
        testing::writeFile(program / "settings.ini", "[DEBUG]\nUseCustomSteamDir=no\n");
    }

    void steamTree() {
        const fs::path apps = home / ".local/share/Steam/steamapps";
        // bob has two game folders that differ only in case, and the expected output lists that
        // game once; zmod comes from sourcemods.
        for (const char* folder :
             {"alice/counter-strike source", "alice/half-life 2 deathmatch",
              "bob/Half-Life 2 Deathmatch", "bob/half-life 2 deathmatch", "sourcemods/zmod"})
            fs::create_directories(apps / folder);
        // The registry's "german" is printed as the Steam language and appears as the "_german"
        // suffix of the game folder.
        testing::writeFile(home / ".steam/registry.vdf",
                           "\"Registry\" { \"HKCU\" { \"Software\" { \"Valve\" { \"Steam\" {\n"
                           "\"language\" \"german\" } } } } }\n");
    }

    // Steam as it is installed today: a second library, a game in each, no account folders.
    void todaysSteamTree() {
        const fs::path steam = home / ".local/share/Steam";
        const fs::path library = home / "Games/SteamLibrary";
        // compatdata, shadercache, sourcemods and workshop exist, yet the expected output names no
        // game from them.
        fs::create_directories(steam / "steamapps/common/Team Fortress 2/tf");
        fs::create_directories(steam / "steamapps/compatdata/440");
        fs::create_directories(steam / "steamapps/shadercache/440");
        fs::create_directories(steam / "steamapps/sourcemods");
        fs::create_directories(steam / "steamapps/workshop");
        fs::create_directories(library / "steamapps/common/Left 4 Dead 2/left4dead2");
        testing::writeFile(home / ".steam/registry.vdf",
                           "\"Registry\" { \"HKCU\" { \"Software\" { \"Valve\" { \"Steam\" {\n"
                           "\"language\" \"english\" } } } } }\n");
        // Both library paths are listed, so the output carries two "library:" lines.
        testing::writeFile(steam / "steamapps/libraryfolders.vdf",
                           "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" +
                               steam.string() + "\"\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" +
                               library.string() + "\"\n\t}\n}\n");
        // alice is the only login, so she is listed and selected.
        testing::writeFile(steam / "config/loginusers.vdf",
                           "\"users\"\n{\n\t\"76561198000000001\"\n\t{\n\t\t\"AccountName\"\t\t"
                           "\"alice\"\n\t}\n}\n");
        testing::writeFile(steam / "steamapps/appmanifest_440.acf",
                           "\"AppState\" { \"appid\" \"440\" \"name\" \"Team Fortress 2\" "
                           "\"StateFlags\" \"4\" \"installdir\" \"Team Fortress 2\" }\n");
        // The manifests give each game's name and install folder; Left 4 Dead 2 lives in the
        // second library.
        testing::writeFile(library / "steamapps/appmanifest_550.acf",
                           "\"AppState\" { \"appid\" \"550\" \"name\" \"Left 4 Dead 2\" "
                           "\"StateFlags\" \"4\" \"installdir\" \"Left 4 Dead 2\" }\n");
    }

    int run(const Arguments& arguments) { return CommandFixture::run(listCommand, arguments); }
};

TEST_F(ListCommandTest, PrintsWhatTheDialogShowsForTheChosenAccount) {
    steamTree();
    const std::string apps = home.string() + "/.local/share/Steam/steamapps";
    // The accounts come out sorted, and bob's games are listed; the first listed game is the
    // selected one.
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
                          "library: " +
                          home.string() +
                          "/.local/share/Steam\n"
                          "account: alice\n"
                          "account: bob\n"
                          "selected account: bob\n"
                          "game: half-life 2 deathmatch\n"
                          "game: zmod\n"
                          "selected game: half-life 2 deathmatch\n"
                          "game folder: " +
                          apps +
                          "/bob/half-life 2 deathmatch/hl2mp_german\n"
                          "logo folder: " +
                          apps + "/bob/half-life 2 deathmatch/hl2mp_german/materials/vgui/logos\n");
    // Success shows no box.
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(ListCommandTest, PrintsTheLibrariesAndInstalledGamesOfTodaysSteam) {
    todaysSteamTree();
    const std::string steam = home.string() + "/.local/share/Steam";
    const std::string library = home.string() + "/Games/SteamLibrary";
    // With no --account, alice is selected; Left 4 Dead 2 sorts first and is selected, and here
    // the logo folder ends in "custom", unlike in the account-folder tree.
    ASSERT_EQ(run({}), kExitOk);
    EXPECT_EQ(output,
              "program directory: " + program.string() +
                  "\n"
                  "steam path: " +
                  steam +
                  "\n"
                  "steam language: english\n"
                  "steamapps folder: " +
                  steam +
                  "/steamapps\n"
                  "library: " +
                  steam +
                  "\n"
                  "library: " +
                  library +
                  "\n"
                  "account: alice\n"
                  "selected account: alice\n"
                  "game: Left 4 Dead 2\n"
                  "game: Team Fortress 2\n"
                  "selected game: Left 4 Dead 2\n"
                  "game folder: " +
                  library +
                  "/steamapps/common/Left 4 Dead 2/left4dead2\n"
                  "logo folder: " +
                  library +
                  "/steamapps/common/Left 4 Dead 2/left4dead2/materials/vgui/logos/custom\n");
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(ListCommandTest, WithoutSteamPrintsEmptyValuesAndFails) {
    // With no Steam tree, every key is still printed, empty, and the library, account and game
    // lines are missing; the steamapps folder is just "/SteamApps" added to the empty Steam path.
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
    // The single box holds the InitSteamPath text from the fixture's language file.
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"No Steam here."});
}

TEST_F(ListCommandTest, WrongCommandLinesAndUnknownAccountsAreUsageErrors) {
    steamTree();
    const std::vector<std::vector<std::string>> wrong{
        {"--account"}, {"--verbose"}, {"alice"}, {"--account", "ALICE"}, {"--account", "nobody"}};
    for (const auto& arguments : wrong) {
        testing::ScriptedPrompt fresh;
        // Each run gets a fresh prompt so that shown() counts only that run's box; the old prompt
        // ends up in `fresh`.
        std::swap(prompt, fresh);
        EXPECT_EQ(run(arguments), kExitUsage) << arguments.back();
        EXPECT_EQ(output, "") << arguments.back();
        ASSERT_EQ(prompt.shown().size(), 1u) << arguments.back();
        EXPECT_EQ(prompt.shown()[0].caption, "tavrix");
    }
    // Only the last run's box is left: UnknownAccount with %1 filled by "nobody".
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"unknown account 'nobody'"});
}

} // namespace
} // namespace tavrix::app

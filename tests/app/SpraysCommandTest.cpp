/*
 * Tests the sprays command against a made-up home holding a Steam install of Team Fortress 2. The
 * fixture's constructor writes the program's message texts and settings, Steam's registry, users,
 * library and game manifest, and then fills the game's logo folder with two compiled sprays, one
 * broken texture and a text file. Each test runs the command through the fixture with a command
 * line, then checks the standard output, the texts shown on the prompt, the exit code and what
 * changed on disk.
 */
#include "app/cli/SpraysCommand.h"
#include "app/cli/Command.h"
#include "compiler/TextureBuilder.h"

#include "CommandFixture.h"
#include "SyntheticPictures.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>

namespace tavrix::app {
namespace {

namespace fs = std::filesystem;

// A real-looking settings file of a game, as the game writes it on exit.
constexpr const char* kConfig = "unbindall\r\n"
                                "bind \"0\" \"slot10\"\r\n"
                                "bind \"t\" \"impulse 201\"\r\n"
                                "cl_autoreload \"1\"\r\n"
                                "cl_logofile \"materials/vgui/logos/spraylogo.vtf\"\r\n"
                                "cl_logofile_ui \"1\"\r\n"
                                "name \"alice\"\r\n";

// Team Fortress 2 installed as Steam installs it today, with sprays in its logo folder.
class SpraysCommandTest : public testing::CommandFixture {
protected:
    // Points XDG_DATA_HOME at the fake home's .local/share, the same folder that the trash path
    // below is built from.
    SpraysCommandTest() : dataHome("XDG_DATA_HOME", (home / ".local/share").string()) {
        // The command fills %1 and %2 into these templates; for example, UnknownSpray inside
        // UsageError gives "sprays: there is no spray cat in Team Fortress 2", which the tests
        // compare exactly.
        testing::writeFile(program / "language.ini",
                           "[COMMANDLINE]\nSprayTrashed=%1: moved to the trash\n"
                           "UsageError=%1: %2\n"
                           "UnknownSpray=there is no spray %1 in %2\n"
                           "SprayUsed=%1 is now your spray in %2\n"
                           "[REASONS]\nGameRuns=cannot be changed while a game runs\n"
                           "NoGameConfig=is missing: start the game once first\n");
        // Keeps the command on the Steam folder under home rather than a custom Steam folder.
        testing::writeFile(program / "settings.ini", "[DEBUG]\nUseCustomSteamDir=no\n");
        const fs::path steam = home / ".local/share/Steam";
        fs::create_directories(logos);
        testing::writeFile(home / ".steam/registry.vdf",
                           "\"Registry\" { \"HKCU\" { \"Software\" { \"Valve\" { \"Steam\" {\n"
                           "\"language\" \"english\" } } } } }\n");
        testing::writeFile(steam / "config/loginusers.vdf",
                           "\"users\" { \"76561198000000001\" { \"AccountName\" \"alice\" } }\n");
        // The only library is the Steam folder itself, so the game resolves to
        // steamapps/common/Team Fortress 2, the folder that `game` starts from.
        testing::writeFile(steam / "steamapps/libraryfolders.vdf",
                           "\"libraryfolders\" { \"0\" { \"path\" \"" + steam.string() +
                               "\" } }\n");
        // The manifest gives the name that --game takes, "Team Fortress 2", and the installdir
        // that leads to `game`.
        testing::writeFile(steam / "steamapps/appmanifest_440.acf",
                           "\"AppState\" { \"appid\" \"440\" \"name\" \"Team Fortress 2\" "
                           "\"StateFlags\" \"4\" \"installdir\" \"Team Fortress 2\" }\n");
        // One 64 x 32 frame and three 16 x 16 frames; the listing test expects exactly these sizes
        // and frame counts back.
        spray("cat", 64, 32, 1);
        spray("dance_ani", 16, 16, 3);
        // A .vtf that is not a compiled texture, so the listing must name it as broken; notes.txt
        // is not a .vtf and must appear nowhere.
        testing::writeFile(logos / "broken.vtf", "VTF\0 not really");
        testing::writeFile(logos / "notes.txt", "not a spray");
    }

    // Each frame uses its own noise seed (5, 6, 7 for three frames), so the frames differ. A
    // failed compile ends only this helper, by gtest's rules for fatal assertions.
    void spray(const std::string& name, int width, int height, int frames) {
        std::vector<compiler::Image> pictures;
        for (int i = 0; i < frames; ++i)
            pictures.push_back(testing::noisePicture(width, height, 5u + i));
        auto texture = compiler::compileTexture(std::move(pictures));
        ASSERT_TRUE(texture.ok());
        const auto& bytes = texture.value();
        testing::writeFile(
            logos / (name + ".vtf"),
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        testing::writeFile(logos / (name + ".vmt"), "\"UnlitGeneric\" { }\n");
    }

    int run(const Arguments& arguments) { return CommandFixture::run(spraysCommand, arguments); }

    testing::ScopedEnv dataHome;
    fs::path game = home / ".local/share/Steam/steamapps/common/Team Fortress 2/tf";
    fs::path logos = game / "materials/vgui/logos";
    fs::path trash = home / ".local/share/Trash";
};

// Only the two good sprays reach the output, in name order, each with its file size. The broken
// one gives a single prompt text, and rfind(..., 0) == 0 checks that this text starts with its
// path and ": ".
TEST_F(SpraysCommandTest, ListsTheSpraysOfTheGameAndNamesTheBrokenOnes) {
    ASSERT_EQ(run({"--game", "Team Fortress 2"}), kExitOk);
    EXPECT_EQ(output, "cat: 64 x 32, 1 frames, " +
                          std::to_string(fs::file_size(logos / "cat.vtf")) +
                          " bytes\n"
                          "dance_ani: 16 x 16, 3 frames, " +
                          std::to_string(fs::file_size(logos / "dance_ani.vtf")) + " bytes\n");
    ASSERT_EQ(prompt.texts().size(), 1u);
    EXPECT_EQ(prompt.texts()[0].rfind((logos / "broken.vtf").string() + ": ", 0), 0u)
        << prompt.texts()[0];
}

// Both files go to the trash, from where they come back whole; nothing else changes.
TEST_F(SpraysCommandTest, RemoveMovesTheSprayToTheTrash) {
    // Read before removal, so the copy in the trash can be compared byte for byte.
    const std::string texture = testing::readFile(logos / "cat.vtf");
    ASSERT_EQ(run({"--game", "Team Fortress 2", "--remove", "cat"}), kExitOk);
    EXPECT_EQ(output, "cat: moved to the trash\n");
    EXPECT_FALSE(fs::exists(logos / "cat.vtf"));
    EXPECT_FALSE(fs::exists(logos / "cat.vmt"));
    EXPECT_EQ(testing::readFile(trash / "files/cat.vtf"), texture);
    // The trash uses the freedesktop layout: the file goes under files/ and its record goes under
    // info/ as name.trashinfo.
    EXPECT_TRUE(fs::exists(trash / "info/cat.vmt.trashinfo"));
    EXPECT_TRUE(fs::exists(logos / "dance_ani.vtf"));

    // With the spray gone, naming it again is a usage error, reported on the prompt.
    EXPECT_EQ(run({"--game", "Team Fortress 2", "--remove", "cat"}), kExitUsage);
    EXPECT_EQ(prompt.texts().back(), "sprays: there is no spray cat in Team Fortress 2");
}

// Exactly the one line changes, the file before is kept, and the line ends stay the game's.
TEST_F(SpraysCommandTest, UseChangesOnlyTheGamesSprayLine) {
    testing::writeFile(game / "cfg/config.cfg", kConfig);
    ASSERT_EQ(run({"--game", "Team Fortress 2", "--use", "dance_ani"}), kExitOk);
    EXPECT_EQ(output, "dance_ani is now your spray in Team Fortress 2\n");
    std::string expected = kConfig;
    const std::string old = "materials/vgui/logos/spraylogo.vtf";
    // The expected file differs only in the cl_logofile value; the \r\n endings stay as they are,
    // and the .bak file holds the file as it was before.
    expected.replace(expected.find(old), old.size(), "materials/vgui/logos/dance_ani.vtf");
    EXPECT_EQ(testing::readFile(game / "cfg/config.cfg"), expected);
    EXPECT_EQ(testing::readFile(game / "cfg/config.cfg.bak"), kConfig);
}

// A game that was never started has no settings file, and none is made up.
TEST_F(SpraysCommandTest, UseRefusesAGameThatWasNeverStarted) {
    ASSERT_EQ(run({"--game", "Team Fortress 2", "--use", "cat"}), kExitFailed);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{(game / "cfg/config.cfg").string() +
                                                       ": is missing: start the game once first"});
    // The command must not even create the cfg folder when it refuses.
    EXPECT_FALSE(fs::exists(game / "cfg"));
}

// While a game runs it would write its settings over the change when it exits.
TEST_F(SpraysCommandTest, UseIsRefusedWhileAGameRuns) {
    testing::writeFile(game / "cfg/config.cfg", kConfig);
    // A copy of sleep named hl2_linux stands for the running game and lives 600 seconds. It is
    // killed and reaped right after run, before any check, so it never outlives the test.
    const fs::path fakeGame = root.path() / "hl2_linux";
    fs::copy_file("/bin/sleep", fakeGame);
    char* arguments[] = {const_cast<char*>("hl2_linux"), const_cast<char*>("600"), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, fakeGame.c_str(), nullptr, nullptr, arguments, environ), 0);
    const int status = run({"--game", "Team Fortress 2", "--use", "cat"});
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    EXPECT_EQ(status, kExitFailed);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{(game / "cfg/config.cfg").string() +
                                                       ": cannot be changed while a game runs"});
    // The refused change leaves the settings untouched and makes no backup.
    EXPECT_EQ(testing::readFile(game / "cfg/config.cfg"), kConfig);
    EXPECT_FALSE(fs::exists(game / "cfg/config.cfg.bak"));
}

// The four lines are a --remove with no name, both --remove and --use, a bare name, and a game
// that is not installed; each must exit with kExitUsage and print nothing. The failure message
// names the last argument.
TEST_F(SpraysCommandTest, RefusesCommandLinesThatMakeNoSense) {
    for (const Arguments& arguments :
         {Arguments{"--remove"}, Arguments{"--remove", "a", "--use", "b"}, Arguments{"cat"},
          Arguments{"--game", "Portal"}}) {
        EXPECT_EQ(run(arguments), kExitUsage) << arguments.back();
    }
    EXPECT_TRUE(output.empty());
}

} // namespace
} // namespace tavrix::app

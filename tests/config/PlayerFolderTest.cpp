/*
 * Tests preparePlayerFolder. It takes the data folder, the installed defaults folder and the
 * chosen language file, and on success makes a tavrix folder under the data folder and returns its
 * path. The fixture builds the defaults in a temporary root and leaves the data folder absent, so
 * each test begins as a first start.
 */
#include "config/PlayerFolder.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace tavrix::config {
namespace {

namespace fs = std::filesystem;

// Installed defaults and a data folder, both temporary.
class PlayerFolderTest : public ::testing::Test {
protected:
    PlayerFolderTest() {
        testing::writeFile(defaults / "settings.ini", "[DEBUG]\nUseCustomSteamDir=no\n");
        testing::writeFile(defaults / "language.ini", "[STATUS]\nSpraysDone=Done.\n");
        testing::writeFile(defaults / "languages/german.ini", "[STATUS]\nSpraysDone=Fertig.\n");
        testing::writeFile(defaults / "languages/french.ini", "[STATUS]\nSpraysDone=Fini.\n");
    }

    // The arguments, in order, are the data folder, the defaults folder, and the language file
    // that becomes the player's language.ini.
    platform::Result<std::string> prepare(const std::string& languageFile) const {
        return preparePlayerFolder({data.string(), defaults.string(), languageFile});
    }

    // Lists the files and folders below folder, relative to it and sorted, so whole trees compare
    // as one vector.
    std::vector<std::string> entries(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            names.push_back(fs::relative(entry.path(), folder).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Declared before the paths, because members are initialised in declaration order and the
    // paths are built from root.
    testing::TempDir root;
    const fs::path defaults = root.path() / "usr/share/tavrix";
    const fs::path data = root.path() / "home/.local/share"; // not there yet
    const fs::path folder = data / "tavrix";
};

TEST_F(PlayerFolderTest, TheFirstStartMakesItFromTheDefaultsInTheChosenLanguage) {
    const auto made = prepare((defaults / "languages/german.ini").string());
    ASSERT_TRUE(made.ok()) << made.failure().line();
    EXPECT_EQ(made.value(), folder.string());
    // The first start copies settings.ini and the languages folder, writes the chosen file as
    // language.ini, and makes the empty convt tree.
    EXPECT_EQ(entries(folder),
              (std::vector<std::string>{"convt", "convt/hl2", "convt/hl2/materials",
                                        "convt/hl2/materials/animated", "convt/hl2/materialsrc",
                                        "convt/hl2/materialsrc/animated", "convt/imports",
                                        "language.ini", "languages", "languages/french.ini",
                                        "languages/german.ini", "settings.ini"}));
    EXPECT_EQ(testing::readFile(folder / "language.ini"), "[STATUS]\nSpraysDone=Fertig.\n");
    EXPECT_EQ(testing::readFile(folder / "settings.ini"), "[DEBUG]\nUseCustomSteamDir=no\n");
    // Nothing half-made is left beside it.
    EXPECT_EQ(entries(data).front(), "tavrix");
    // data lists tavrix itself plus everything inside it, so one more entry than the folder means
    // nothing else lies beside it. Sorting puts tavrix first.
    EXPECT_EQ(entries(data).size(), entries(folder).size() + 1);
}

TEST_F(PlayerFolderTest, LaterStartsKeepThePlayersFilesAndOnlyMakeMissingFolders) {
    ASSERT_TRUE(prepare((defaults / "language.ini").string()).ok());
    // The player's changes before the second start: edited settings, a removed language file, a
    // removed folder and a file of their own. The defaults' settings change as well.
    testing::writeFile(folder / "settings.ini", "[DEBUG]\nUseCustomSteamDir=yes\n");
    fs::remove(folder / "language.ini");
    fs::remove(folder / "convt/imports");
    testing::writeFile(folder / "convt/hl2/materials/animated/left.vtf", "x");
    testing::writeFile(defaults / "settings.ini", "[DEBUG]\nnewer defaults\n");

    const auto again = prepare((defaults / "languages/french.ini").string());
    ASSERT_TRUE(again.ok()) << again.failure().line();
    // Existing files win over newer defaults. A removed language.ini is not brought back, even
    // when another language is chosen; only the missing folder is made again.
    EXPECT_EQ(testing::readFile(folder / "settings.ini"), "[DEBUG]\nUseCustomSteamDir=yes\n");
    EXPECT_FALSE(fs::exists(folder / "language.ini")); // the player took it away
    EXPECT_TRUE(fs::is_directory(folder / "convt/imports"));
    EXPECT_TRUE(fs::exists(folder / "convt/hl2/materials/animated/left.vtf"));
}

TEST_F(PlayerFolderTest, WhatCannotBeMadeFailsNamingItAndLeavesNothing) {
    // Defaults without settings.ini: the copy fails, and no part of a folder stays.
    fs::remove(defaults / "settings.ini");
    // The failure's line names the defaults file that could not be copied, and the data folder is
    // left empty.
    const auto noDefaults = prepare((defaults / "language.ini").string());
    ASSERT_FALSE(noDefaults.ok());
    EXPECT_NE(noDefaults.failure().line().find((defaults / "settings.ini").string()),
              std::string::npos)
        << noDefaults.failure().line();
    EXPECT_TRUE(entries(data).empty());

    // A file where the folder belongs.
    testing::writeFile(folder, "not a folder");
    const auto file = prepare((defaults / "language.ini").string());
    ASSERT_FALSE(file.ok());
    // With a file in the folder's place, the failure names that path as its file.
    EXPECT_EQ(file.failure().file, folder.string());
    // Clears the data tree so the next case can put a file at home/.local.
    fs::remove_all(root.path() / "home/.local");

    // A data folder that cannot be made.
    testing::writeFile(root.path() / "home/.local", "a file");
    const auto blocked = prepare((defaults / "language.ini").string());
    ASSERT_FALSE(blocked.ok());
    // home/.local is a file, so the data folder below it cannot be made and the failure names the
    // data folder.
    EXPECT_NE(blocked.failure().line().find(data.string()), std::string::npos)
        << blocked.failure().line();
}

} // namespace
} // namespace tavrix::config

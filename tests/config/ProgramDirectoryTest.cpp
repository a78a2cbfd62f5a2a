#include "config/ProgramDirectory.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tavrix::config {
namespace {

namespace fs = std::filesystem;

class ProgramDirectoryTest : public ::testing::Test {
protected:
    void settings(std::string_view text) { testing::writeFile(dir.path() / "settings.ini", text); }
    testing::TempDir dir;
};

TEST_F(ProgramDirectoryTest, CurrentDirectoryUnlessTheSettingsSayOtherwise) {
    const struct {
        std::string_view useCustom;
        bool switches;
    } cases[] = {{"yes", true}, {"TrUe", true},   {"YES", true}, {"1", true}, {"7", true},
                 {"no", false}, {"false", false}, {"0", false},  {"", false}};
    for (const auto& c : cases) {
        settings("[DEBUG]\nUseCustomTavrixDir=" + std::string(c.useCustom) +
                 "\nCustomTavrixDir=/custom/place\n");
        const ProgramSetup setup = chooseProgramDirectory(dir.str());
        EXPECT_EQ(setup.programDirectory, c.switches ? "/custom/place" : dir.str()) << c.useCustom;
        EXPECT_EQ(setup.languageReader.path(),
                  (c.switches ? std::string("/custom/place") : dir.str()) + "/language.ini");
    }
}

TEST_F(ProgramDirectoryTest, MissingSettingsFileGivesTheDefaults) {
    const ProgramSetup setup = chooseProgramDirectory(dir.str());
    EXPECT_EQ(setup.programDirectory, dir.str());
    EXPECT_FALSE(setup.useCustomSteamDir);
    EXPECT_EQ(setup.customSteamDir, "");
}

TEST_F(ProgramDirectoryTest, CustomDirectoryMissingOrEmpty) {
    settings("[DEBUG]\nUseCustomTavrixDir=yes\n");
    EXPECT_EQ(chooseProgramDirectory(dir.str()).programDirectory, dir.str());
    settings("[DEBUG]\nUseCustomTavrixDir=yes\nCustomTavrixDir=\n");
    const ProgramSetup setup = chooseProgramDirectory(dir.str());
    EXPECT_EQ(setup.programDirectory, "");
    EXPECT_EQ(setup.languageReader.path(), "/language.ini");
}

TEST_F(ProgramDirectoryTest, SteamKeysComeFromTheChosenDirectory) {
    const fs::path custom = dir.path() / "custom";
    settings("[DEBUG]\nUseCustomTavrixDir=yes\nCustomTavrixDir=" + custom.string() +
             "\nUseCustomSteamDir=yes\nCustomSteamDir=/ignored\n");
    ProgramSetup setup = chooseProgramDirectory(dir.str());
    EXPECT_EQ(setup.programDirectory, custom.string());
    EXPECT_FALSE(setup.useCustomSteamDir);

    testing::writeFile(custom / "settings.ini",
                       "[debug]\nusecustomsteamdir=1\ncustomsteamdir=\"/games/Steam\"\n");
    setup = chooseProgramDirectory(dir.str());
    EXPECT_TRUE(setup.useCustomSteamDir);
    EXPECT_EQ(setup.customSteamDir, "/games/Steam");
}

TEST_F(ProgramDirectoryTest, EmptyCustomSteamDirGivesAnEmptyPath) {
    settings("[DEBUG]\nUseCustomSteamDir=yes\nCustomSteamDir=\n");
    const ProgramSetup setup = chooseProgramDirectory(dir.str());
    EXPECT_TRUE(setup.useCustomSteamDir);
    EXPECT_EQ(setup.customSteamDir, "");
}

TEST_F(ProgramDirectoryTest, RootAndVeryLongDirectoriesWork) {
    EXPECT_EQ(chooseProgramDirectory("/").languageReader.path(), "//language.ini");

    fs::path deep = dir.path();
    while (deep.string().size() < 400)
        deep /= std::string(40, 'd');
    testing::writeFile(deep / "settings.ini", "[DEBUG]\nUseCustomSteamDir=yes\nCustomSteamDir=" +
                                                  std::string(300, 's') + "\n");
    const ProgramSetup setup = chooseProgramDirectory(deep.string());
    EXPECT_EQ(setup.programDirectory, deep.string());
    EXPECT_EQ(setup.customSteamDir, std::string(300, 's'));
}

} // namespace
} // namespace tavrix::config

/*
 * Tests chooseProgramDirectory, which reads settings.ini in the given folder and may switch to a
 * custom folder named in its DEBUG section. The result holds the chosen folder and a language
 * reader bound to that folder's language.ini. It also holds the Steam settings read from the
 * chosen folder's settings. The fixture makes a temporary folder with a custom subfolder, and
 * settings() writes the starting folder's settings.ini.
 */
#include "config/ProgramDirectory.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace tavrix::config {
namespace {

namespace fs = std::filesystem;

class ProgramDirectoryTest : public ::testing::Test {
protected:
    // custom is built from dir, so dir is declared first; the custom folder exists from the start
    // of each test.
    ProgramDirectoryTest() { fs::create_directories(custom); }
    void settings(std::string_view text) { testing::writeFile(dir.path() / "settings.ini", text); }
    ProgramSetup choose() const {
        const platform::Result<ProgramSetup> setup = chooseProgramDirectory(dir.str());
        // EXPECT rather than ASSERT, because gtest allows ASSERT only in functions returning void.
        // On failure an empty setup is returned, so the test goes on.
        EXPECT_TRUE(setup.ok()) << setup.failure().line();
        return setup.ok() ? setup.value() : ProgramSetup{};
    }
    testing::TempDir dir;
    const fs::path custom = dir.path() / "custom";
};

TEST_F(ProgramDirectoryTest, TheGivenFolderUnlessTheSettingsSayOtherwise) {
    const struct {
        std::string_view useCustom;
        bool switches;
    } cases[] = {{"yes", true}, {"TrUe", true},   {"YES", true}, {"1", true}, {"7", true},
                 {"no", false}, {"false", false}, {"0", false},  {"", false}};
    for (const auto& c : cases) {
        settings("[DEBUG]\nUseCustomTavrixDir=" + std::string(c.useCustom) +
                 "\nCustomTavrixDir=" + custom.string() + "\n");
        const ProgramSetup setup = choose();
        const std::string expected = c.switches ? custom.string() : dir.str();
        EXPECT_EQ(setup.programDirectory, expected) << c.useCustom;
        // The language reader follows the chosen folder.
        EXPECT_EQ(setup.languageReader.path(), expected + "/language.ini");
    }
}

TEST_F(ProgramDirectoryTest, ARelativeCustomFolderStartsAtTheSettingsFile) {
    fs::create_directories(dir.path() / "custom/deeper");
    const struct {
        std::string_view written;
        fs::path expected;
    } cases[] = {{"custom", dir.path() / "custom"},
                 {"custom/deeper", dir.path() / "custom/deeper"},
                 {"custom/deeper/..", dir.path() / "custom/deeper/.."},
                 {".", dir.path() / "."}};
    // A relative name is joined to the settings file's folder as written, with no clean-up, so
    // custom/deeper/.. and . stay in the path.
    for (const auto& c : cases) {
        settings("[DEBUG]\nUseCustomTavrixDir=yes\nCustomTavrixDir=" + std::string(c.written) +
                 "\n");
        EXPECT_EQ(choose().programDirectory, c.expected.string()) << c.written;
    }
}

TEST_F(ProgramDirectoryTest, MissingSettingsFileOrCustomFolderNameGivesTheFolderItself) {
    EXPECT_EQ(choose().programDirectory, dir.str());
    EXPECT_FALSE(choose().useCustomSteamDir);
    EXPECT_EQ(choose().customSteamDir, "");
    // UseCustomTavrixDir=yes with no folder name, or with an empty one, keeps the starting folder.
    for (const char* text : {"[DEBUG]\nUseCustomTavrixDir=yes\n",
                             "[DEBUG]\nUseCustomTavrixDir=yes\nCustomTavrixDir=\n"}) {
        settings(text);
        EXPECT_EQ(choose().programDirectory, dir.str()) << text;
    }
}

TEST_F(ProgramDirectoryTest, ACustomFolderThatDoesNotExistStopsWithTheLanguageFilesText) {
    testing::writeFile(dir.path() / "language.ini",
                       "[ERROR]\nCustomDirMissing=missing: %1 named in %2\n");
    // Both the absolute and the relative name report the missing folder's absolute path as %1 and
    // the settings file as %2.
    for (const std::string& written : {(dir.path() / "gone").string(), std::string("gone")}) {
        settings("[DEBUG]\nUseCustomTavrixDir=yes\nCustomTavrixDir=" + written + "\n");
        const platform::Result<ProgramSetup> setup = chooseProgramDirectory(dir.str());
        ASSERT_FALSE(setup.ok()) << written;
        EXPECT_EQ(setup.failure().line(), "missing: " + (dir.path() / "gone").string() +
                                              " named in " + dir.str() + "/settings.ini");
    }
    // A file is no folder either.
    testing::writeFile(dir.path() / "file", "");
    settings("[DEBUG]\nUseCustomTavrixDir=yes\nCustomTavrixDir=file\n");
    // A file named as the custom folder fails too.
    EXPECT_FALSE(chooseProgramDirectory(dir.str()).ok());
}

// A settings or language file that is there but cannot be read stops the start with a text that
// names it, instead of silently giving the defaults; the language file's own failure speaks for
// itself, as none of its texts can.
TEST_F(ProgramDirectoryTest, AnUnreadableSettingsOrLanguageFileStopsTheStartNamingIt) {
    // Both language files carry the text for unreadable settings, so the failure can be worded
    // whichever folder is chosen.
    const std::string language = "[ERROR]\nSettingsUnreadable=unreadable: %1 (%2)\n";
    const auto folderAt = [](const fs::path& path) { fs::create_directory(path); };
    // A named pipe exists but is no regular file; ASSERT is allowed here because the lambda
    // returns void.
    const auto pipeAt = [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); };
    const struct {
        const char* what;
        std::string unreadable;
        std::function<void(const fs::path&)> make;
        std::string line;
    } cases[] = {
        {"settings as a folder", "settings.ini", folderAt,
         "unreadable: " + dir.str() + "/settings.ini (is a folder, not a file)"},
        {"settings as a pipe", "settings.ini", pipeAt,
         "unreadable: " + dir.str() + "/settings.ini (is not a regular file)"},
        {"the custom folder's settings", "custom/settings.ini", folderAt,
         "unreadable: " + custom.string() + "/settings.ini (is a folder, not a file)"},
        {"the language file", "language.ini", folderAt,
         dir.str() + "/language.ini: is a folder, not a file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts clean: the settings files of both folders and the starting folder's
        // language.ini are removed, and both language files are rewritten.
        fs::remove_all(dir.path() / "settings.ini");
        fs::remove_all(dir.path() / "language.ini");
        fs::remove_all(custom / "settings.ini");
        testing::writeFile(dir.path() / "language.ini", language);
        testing::writeFile(custom / "language.ini", language);
        // The custom case switches to custom, so that its settings file is the one read.
        if (c.unreadable.starts_with("custom"))
            settings("[DEBUG]\nUseCustomTavrixDir=yes\nCustomTavrixDir=custom\n");
        fs::remove_all(dir.path() / c.unreadable);
        // The unreadable object is made at the very path the case names, after whatever stood
        // there is removed.
        c.make(dir.path() / c.unreadable);
        const platform::Result<ProgramSetup> setup = chooseProgramDirectory(dir.str());
        ASSERT_FALSE(setup.ok());
        // The language file's case has no text from a language file, since that file itself cannot
        // be read; its line is the path, a colon and the reason.
        EXPECT_EQ(setup.failure().line(), c.line);
    }
}

TEST_F(ProgramDirectoryTest, SteamKeysComeFromTheChosenDirectory) {
    // The starting folder's Steam keys are ignored once the program switches to custom, whose
    // settings have none.
    settings("[DEBUG]\nUseCustomTavrixDir=yes\nCustomTavrixDir=" + custom.string() +
             "\nUseCustomSteamDir=yes\nCustomSteamDir=/ignored\n");
    ProgramSetup setup = choose();
    EXPECT_EQ(setup.programDirectory, custom.string());
    EXPECT_FALSE(setup.useCustomSteamDir);

    // In the custom folder's own settings the keys are found case-insensitively, and the quotes
    // are removed.
    testing::writeFile(custom / "settings.ini",
                       "[debug]\nusecustomsteamdir=1\ncustomsteamdir=\"/games/Steam\"\n");
    setup = choose();
    EXPECT_TRUE(setup.useCustomSteamDir);
    EXPECT_EQ(setup.customSteamDir, "/games/Steam");
}

TEST_F(ProgramDirectoryTest, EmptyCustomSteamDirGivesAnEmptyPath) {
    settings("[DEBUG]\nUseCustomSteamDir=yes\nCustomSteamDir=\n");
    const ProgramSetup setup = choose();
    EXPECT_TRUE(setup.useCustomSteamDir);
    // UseCustomSteamDir=yes with an empty CustomSteamDir gives an empty path, not a default.
    EXPECT_EQ(setup.customSteamDir, "");
}

TEST_F(ProgramDirectoryTest, RootAndVeryLongDirectoriesWork) {
    const platform::Result<ProgramSetup> root = chooseProgramDirectory("/");
    ASSERT_TRUE(root.ok());
    // The file name is joined to / with a slash of its own, which gives two slashes.
    EXPECT_EQ(root.value().languageReader.path(), "//language.ini");

    fs::path deep = dir.path();
    // Adds 40-character levels until the path reaches 400 characters; the 300-character value must
    // then read back whole.
    while (deep.string().size() < 400)
        deep /= std::string(40, 'd');
    testing::writeFile(deep / "settings.ini", "[DEBUG]\nUseCustomSteamDir=yes\nCustomSteamDir=" +
                                                  std::string(300, 's') + "\n");
    const platform::Result<ProgramSetup> setup = chooseProgramDirectory(deep.string());
    ASSERT_TRUE(setup.ok());
    EXPECT_EQ(setup.value().programDirectory, deep.string());
    EXPECT_EQ(setup.value().customSteamDir, std::string(300, 's'));
}

} // namespace
} // namespace tavrix::config

/*
 * Tests profile writing. withProfileValues sets keys in one section of an INI text and returns the
 * new text, and findProfileValue reads a value back from such a text. writeProfileValues does the
 * same to a file on disk.
 */
#include "config/IniFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace tavrix::config {
namespace {

// Every case is read back by the reader, and everything the change does not concern stays.
TEST(ProfileWriting, SetsKeysWhereTheReaderFindsThemAndKeepsTheRest) {
    struct Case {
        std::string before, after;
    };
    // An empty text gains the section, and a missing last line break is added, with CRLF files
    // keeping CRLF. Section and key match case-insensitively, and only the first matching key and
    // section are replaced. A new key goes after the section's last line, before the blank line,
    // and the byte order mark stays.
    const Case cases[] = {
        {"", "[LAST]\nGame=\" Team Fortress 2 \"\n"},
        {"[DEBUG]\r\nUseCustomSteamDir=no", "[DEBUG]\r\nUseCustomSteamDir=no\r\n[LAST]\r\nGame=\" "
                                            "Team Fortress 2 \"\r\n"},
        {"[last]\n; kept\ngame = old\nGAME=second\n\n[DEBUG]\nX=1\n",
         "[last]\n; kept\nGame=\" Team Fortress 2 \"\nGAME=second\n\n[DEBUG]\nX=1\n"},
        {"[LAST]\r\nAccount=alice\r\n\r\n[DEBUG]\r\nX=1\r\n",
         "[LAST]\r\nAccount=alice\r\nGame=\" Team Fortress 2 \"\r\n\r\n[DEBUG]\r\nX=1\r\n"},
        {"\xEF\xBB\xBF[LAST]\nAccount=alice",
         "\xEF\xBB\xBF[LAST]\nAccount=alice\nGame=\" Team Fortress 2 \"\n"},
        {"[LAST]\nGame=a\n[LAST]\nGame=b\n",
         "[LAST]\nGame=\" Team Fortress 2 \"\n[LAST]\nGame=b\n"},
    };
    // The value has spaces at both ends, so it is written in quotes to read back whole.
    const ProfileValue game{"Game", " Team Fortress 2 "};
    for (const Case& c : cases) {
        const std::string after = withProfileValues(c.before, "LAST", {&game, 1});
        EXPECT_EQ(after, c.after) << c.before;
        EXPECT_EQ(findProfileValue(after, "last", "game"), " Team Fortress 2 ") << c.before;
        // A value in another section reads the same before and after the change.
        EXPECT_EQ(findProfileValue(after, "DEBUG", "X"), findProfileValue(c.before, "DEBUG", "X"));
    }
}

TEST(ProfileWriting, WritesTheFileSafelyAndRefusesLineBreaks) {
    testing::TempDir dir;
    const std::string path = dir.file("settings.ini");
    const ProfileValue values[] = {{"Account", "alice"}, {"Game", "Half-Life 2 Deathmatch"}};
    ASSERT_FALSE(writeProfileValues(path, "LAST", values).failed());
    EXPECT_EQ(IniFile(path).GetString("LAST", "Game"), "Half-Life 2 Deathmatch");
    EXPECT_EQ(IniFile(path).GetString("LAST", "Account"), "alice");

    const ProfileValue broken[] = {{"AddFolder", "/home/a\nb"}};
    // A value holding a line break is refused with EINVAL, and the file keeps the text of the
    // first write, which shows each value quoted.
    const platform::Outcome refused = writeProfileValues(path, "LAST", broken);
    ASSERT_TRUE(refused.failed());
    EXPECT_EQ(refused->error, EINVAL);
    EXPECT_EQ(testing::readFile(path),
              "[LAST]\nAccount=\"alice\"\nGame=\"Half-Life 2 Deathmatch\"\n");
}

} // namespace
} // namespace tavrix::config

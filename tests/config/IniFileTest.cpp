/*
 * Tests the IniFile reader: how it reads lines, sections, keys, quotes and duplicates, and what
 * defaults and short buffers give. It also checks how GetBool reads numbers and words, and how
 * edits, repeated reads and reads from several threads behave. Each test writes its text to
 * test.ini in a fresh temporary folder through the fixture.
 */
#include "config/IniFile.h"

#include "OpenCounter.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace tavrix::config {
namespace {

class IniFileTest : public ::testing::Test {
protected:
    // Writes the text to test.ini, replacing any earlier text, and returns a reader bound to that
    // file.
    IniFile fileWith(std::string_view text) {
        testing::writeFile(dir.path() / "test.ini", text);
        return IniFile(dir.file("test.ini"));
    }
    testing::TempDir dir;
};

TEST_F(IniFileTest, ReadsValuesByTheProfileStringRules) {
    const IniFile ini = fileWith("\xEF\xBB\xBF; comment line\r\n"
                                 "[Other]\r\n"
                                 "Key=other section\r\n"
                                 "  [ Debug ]  \r\n"
                                 "  PaddedKey  =   padded value  \r\n"
                                 "Quoted=\"  in quotes  \"\r\n"
                                 "Single='single'\r\n"
                                 "HalfQuoted=\"left only\r\n"
                                 "Inner=a \"b\" c\r\n"
                                 "Empty=\r\n"
                                 "; Hidden=commented out\r\n"
                                 "no equals sign here\r\n"
                                 "Twice=first\r\n"
                                 "twice=second\r\n"
                                 "Equals=a=b\r\n"
                                 "[debug]\r\n"
                                 "Later=later section\n");
    // The rules these cases pin down, part one: a leading byte order mark and CR line ends are
    // skipped. Section names and keys are trimmed and matched case-insensitively, so [ Debug ] and
    // [debug] are searched as one section. Values are trimmed and lose one pair of matching
    // quotes, keeping the spaces inside, while a lone or inner quote stays.
    const struct {
        std::string_view section, key, expected;
    } cases[] = {
        {"DEBUG", "paddedkey", "padded value"},
        {"debug", "PADDEDKEY", "padded value"},
        {"Debug", "Quoted", "  in quotes  "},
        {"Debug", "Single", "single"},
        {"Debug", "HalfQuoted", "\"left only"},
        {"Debug", "Inner", "a \"b\" c"},
        {"Debug", "Empty", ""},
        {"Debug", "Twice", "first"},
        {"Debug", "Equals", "a=b"},
        {"Debug", "Later", "later section"},
        {"other", "key", "other section"},
        {"Debug", "Hidden", "<default>"},
        {"Debug", "Missing", "<default>"},
        {"Missing", "Key", "<default>"},
        {"Debug", "", "<default>"},
        {"", "Key", "<default>"},
    };
    // The rules, part two: the first of two duplicate keys wins, and only the first '=' splits key
    // from value. Comment lines, lines without '=', and an empty section or key all give the
    // default.
    for (const auto& c : cases)
        EXPECT_EQ(ini.GetString(c.section, c.key, "<default>"), c.expected)
            << "[" << c.section << "] " << c.key;
    // With no default given, a missing key gives an empty string.
    EXPECT_EQ(ini.GetString("Debug", "Missing"), "");
}

TEST_F(IniFileTest, MissingFileOrNoPathGivesTheDefault) {
    const IniFile missing(dir.file("nothing.ini"));
    EXPECT_EQ(missing.GetString("A", "B", "fallback"), "fallback");
    EXPECT_TRUE(missing.GetBool("A", "B", true));
    IniFile unbound(dir.file("nothing.ini"));
    // SetPath(nullopt) unbinds the reader; path() is then empty and look-ups give the default.
    unbound.SetPath(std::nullopt);
    EXPECT_FALSE(unbound.path());
    EXPECT_EQ(unbound.GetString("A", "B"), "");
}

TEST_F(IniFileTest, LongValuesComeBackWhole) {
    const std::string value(600, 'x');
    const IniFile ini = fileWith("[A]\nKey=" + value + "\n");
    EXPECT_EQ(ini.GetString("A", "Key"), value);

    std::array<char, 8> buffer{};
    // GetText copies at most size - 1 characters and ends them with a zero. An 8-byte buffer holds
    // 7 x's, and the call returns 7.
    EXPECT_EQ(ini.GetText("A", "Key", buffer), 7u);
    EXPECT_EQ(std::string(buffer.data()), "xxxxxxx");
}

TEST_F(IniFileTest, BooleansReadLikeStrtol) {
    const struct {
        std::string_view value;
        bool expected;
    } cases[] = {
        {"yes", true},     {"YES", true}, {"Yes", true},         {"TRUE", true},
        {"true", true},    {"1", true},   {"7", true},           {" -3x", true},
        {"\"yes\"", true}, {"no", false}, {"false", false},      {"FALSE", false},
        {"0", false},      {"x1", false}, {"yes please", false}, {"0x10", false},
    };
    // A value is true when it is yes or true in any case, or when its leading number, after an
    // optional sign, is nonzero: 7 and -3x are true. x1 has no leading number, 0x10 reads only the
    // 0, and yes please is no whole word, so all three are false. Quotes around the value are
    // removed first.
    for (const auto& c : cases) {
        const IniFile ini = fileWith("[A]\nKey=" + std::string(c.value) + "\n");
        // The default passed is the opposite of the expected result, so a value that fell back to
        // the default would fail.
        EXPECT_EQ(ini.GetBool("A", "Key", !c.expected), c.expected) << "'" << c.value << "'";
    }
    // Empty and missing values take the default, whichever it is.
    for (const bool fallback : {false, true}) {
        EXPECT_EQ(fileWith("[A]\nKey=\n").GetBool("A", "Key", fallback), fallback);
        // Quotes around nothing leave an empty value, which takes the default just like a missing
        // one.
        EXPECT_EQ(fileWith("[A]\nKey=  \"\"\n").GetBool("A", "Key", fallback), fallback);
        EXPECT_EQ(fileWith("[A]\n").GetBool("A", "Key", fallback), fallback);
    }
    // Only the first 63 characters count.
    EXPECT_FALSE(fileWith("[A]\nKey=" + std::string(63, '0') + "1\n").GetBool("A", "Key", true));
}

// An edit shows at the next look-up, however soon it follows the last read and whether the file
// is written over, replaced or removed; copies of a reader see it too.
TEST_F(IniFileTest, EditsShowAtTheNextLookUp) {
    const std::filesystem::path file = dir.path() / "test.ini";
    const IniFile ini = fileWith("[ERROR]\nAddDifSize=old\n");
    // The copy is made before the first read, yet it must see every edit just as the original
    // does.
    const IniFile copy = ini;
    EXPECT_EQ(ini.GetString("ERROR", "AddDifSize"), "old");
    const struct {
        const char* edit;
        // std::function gives the differently typed lambdas one type for the table.
        std::function<void()> make;
        std::string_view expected;
    } edits[] = {
        {"written over, same size", [&] { testing::writeFile(file, "[ERROR]\nAddDifSize=new\n"); },
         "new"},
        {"replaced",
         [&] {
             // The new file is written elsewhere and renamed onto test.ini, so the path now names
             // a different file than before.
             testing::writeFile(dir.path() / "other.ini", "[ERROR]\nAddDifSize=swapped\n");
             std::filesystem::rename(dir.path() / "other.ini", file);
         },
         "swapped"},
        {"removed", [&] { std::filesystem::remove(file); }, "<default>"},
        {"made again", [&] { testing::writeFile(file, "[ERROR]\nAddDifSize=back\n"); }, "back"},
    };
    for (const auto& e : edits) {
        e.make();
        // The first edit keeps the file's length, so a look-up that compared lengths alone would
        // still give old.
        EXPECT_EQ(ini.GetString("ERROR", "AddDifSize", "<default>"), e.expected) << e.edit;
        EXPECT_EQ(copy.GetString("ERROR", "AddDifSize", "<default>"), e.expected) << e.edit;
    }
}

// Look-ups of an unchanged file come from memory: the file is opened once.
TEST_F(IniFileTest, AnUnchangedFileIsReadOnce) {
    const IniFile ini = fileWith("[A]\nKey=value\nFlag=yes\n");
    testing::waitUntilFileClockPasses(dir.path() / "test.ini");
    EXPECT_EQ(ini.GetString("A", "Key"), "value");
    // Counting starts after the first look-up has loaded the file. The three string look-ups and
    // the boolean one, on another key, must all be answered from memory for the count to stay 0.
    testing::OpenCounter opens(dir.file("test.ini"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ini.GetString("A", "Key"), "value");
    EXPECT_TRUE(ini.GetBool("A", "Flag", false));
    EXPECT_EQ(opens.opens(), 0);
}

// The language file is read from the window's thread and from the workers at once, through copies
// of one reader that share its cache, while the player may replace the file: every look-up sees
// one whole version of it.
TEST_F(IniFileTest, LookUpsFromSeveralThreadsSeeWholeVersionsWhileTheFileIsReplaced) {
    const std::filesystem::path file = dir.path() / "test.ini";
    const IniFile ini = fileWith("[ERROR]\nAddDifSize=version 0\n");
    constexpr int kVersions = 40;
    // Readers loop while this is true; it is cleared only after the last rename.
    std::atomic<bool> replacing{true};
    std::atomic<int> badLookUps{0};
    std::vector<std::jthread> readers;
    for (int i = 0; i < 3; ++i) {
        // Each thread captures its own copy of the reader, so it is the copies that are used at
        // once.
        readers.emplace_back([&, copy = ini] {
            // At least one look-up each, however soon the replacing ends.
            do {
                const std::string value = copy.GetString("ERROR", "AddDifSize", "<none>");
                if (!value.starts_with("version "))
                    ++badLookUps;
            } while (replacing);
        });
    }
    for (int version = 1; version <= kVersions; ++version) {
        testing::writeFile(dir.path() / "next.ini",
                           "[ERROR]\nAddDifSize=version " + std::to_string(version) + "\n");
        // Rename puts each whole new version in place in one step, 40 times while the readers run.
        std::filesystem::rename(dir.path() / "next.ini", file);
    }
    replacing = false;
    // Clearing the vector joins the jthreads. This must follow setting replacing to false;
    // otherwise the readers would loop forever and the join would never return.
    readers.clear();
    EXPECT_EQ(badLookUps, 0);
    // After the threads finish, the original reader sees the last version, 40.
    EXPECT_EQ(ini.GetString("ERROR", "AddDifSize"), "version " + std::to_string(kVersions));
}

} // namespace
} // namespace tavrix::config

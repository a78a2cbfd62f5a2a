/*
 * Tests the language texts: what a missing language file gives, and how message boxes take their
 * text, caption and icon. It checks that every shipped language file is valid UTF-8 and holds the
 * English file's keys with their placeholders. It also checks how fillPlaceholders substitutes
 * values. keysOf, placeholdersOf and isUtf8 are small checkers used only on the shipped files.
 */
#include "config/LanguageTexts.h"
#include "config/Placeholders.h"
#include "config/ReaderTexts.h"

#include "ScriptedPrompt.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace tavrix::config {
namespace {

TEST(LanguageTexts, MissingFileGivesEmptyTextsAndEmptyBoxes) {
    testing::TempDir dir;
    const IniFile reader(dir.file("language.ini"));
    // Every key the program knows reads as empty when language.ini is absent.
    for (const LanguageKey& key : lang::kAllKeys)
        EXPECT_EQ(languageText(reader, key), "") << key.section << "/" << key.key;

    testing::ScriptedPrompt prompt;
    showLanguageWarning(prompt, reader, lang::kAddDifSize);
    showLanguageStatus(prompt, reader, lang::kSpraysDone);
    // shown() holds each box in the order it was asked for, so the test can read its text, caption
    // and icon.
    ASSERT_EQ(prompt.shown().size(), 2u);
    EXPECT_EQ(prompt.shown()[0].text, "");
    // Without a caption argument, a warning is captioned tavrix and has the exclamation icon; a
    // status box has no icon.
    EXPECT_EQ(prompt.shown()[0].caption, "tavrix");
    EXPECT_EQ(prompt.shown()[0].icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(prompt.shown()[1].icon, platform::MessageIcon::None);
}

TEST(LanguageTexts, WarningsTakeTheirCaption) {
    testing::TempDir dir;
    // Section and key are written in lower case and the value in quotes; the reader still finds
    // the key and strips the quotes.
    testing::writeFile(dir.path() / "language.ini", "[error]\nwronganifilesize=\"Too big\"\n");
    const IniFile reader(dir.file("language.ini"));
    testing::ScriptedPrompt prompt;
    showLanguageWarning(prompt, reader, lang::kWrongAnifileSize, platform::Owner::MainWindow,
                        "Warnung");
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, "Too big");
    EXPECT_EQ(prompt.shown()[0].caption, "Warnung");
}

const std::filesystem::path kResources = std::filesystem::path(TAVRIX_SOURCE_DIR) / "resources";

// The English file and every file beside german.ini.
std::vector<std::filesystem::path> shippedFiles() {
    std::vector<std::filesystem::path> files{kResources / "language.ini"};
    // Every entry of the languages folder is taken, in whatever order the directory gives. The
    // count check below fixes how many there must be.
    for (const auto& entry : std::filesystem::directory_iterator(kResources / "languages"))
        files.push_back(entry.path());
    return files;
}

// Every "SECTION/key" of an INI text with its value, in the file's order.
std::map<std::string, std::string> keysOf(const std::string& text) {
    // Section names and keys are kept as written, and a repeated key keeps its later value. The
    // map orders keys by name, not by their place in the file: [ERROR] followed by AddDifSize=x
    // gives ERROR/AddDifSize mapped to x.
    std::map<std::string, std::string> keys;
    std::istringstream lines(text);
    std::string line;
    std::string section;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            // Takes the text between the opening bracket and the first ']'.
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
            keys[section + "/" + line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

// The placeholders %1 to %9 a text holds.
std::set<std::string> placeholdersOf(const std::string& text) {
    std::set<std::string> found;
    // Only a percent sign followed by a digit 1 to 9 counts. Thus 'done %1 of %2' gives %1 and %2,
    // '100%' gives nothing, and '%10' gives %1.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9')
            found.insert(text.substr(i, 2));
    }
    return found;
}

bool isUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length: below 0x80 one byte, 110xxxxx two,
        // 1110xxxx three, 11110xxx four. Anything else, such as a lone continuation byte 10xxxxxx,
        // gives 0 and fails. For example, 0xC3 shifted right by 5 is 6, so it starts a two-byte
        // sequence.
        const std::size_t length = lead < 0x80       ? 1
                                   : lead >> 5 == 6  ? 2
                                   : lead >> 4 == 14 ? 3
                                   : lead >> 3 == 30 ? 4
                                                     : 0;
        // A sequence cut off by the end of the text fails.
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            // Each following byte must have the form 10xxxxxx.
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

// Every shipped language holds exactly the English file's keys, each with a text and with every
// placeholder the English text has; every key the program reads is among them.
TEST(LanguageTexts, ShippedFilesHoldEveryKeyWithItsPlaceholders) {
    const std::map<std::string, std::string> english =
        keysOf(testing::readFile(kResources / "language.ini"));
    // Every key list the program reads from is gathered, so a key used in code but absent from
    // language.ini fails here.
    std::vector<LanguageKey> read(lang::kAllKeys.begin(), lang::kAllKeys.end());
    read.insert(read.end(), lang::kFormatKeys.begin(), lang::kFormatKeys.end());
    read.insert(read.end(), lang::kReaderKeys.begin(), lang::kReaderKeys.end());
    read.insert(read.end(), lang::kReasonKeys.begin(), lang::kReasonKeys.end());
    for (const LanguageKey& key : read)
        EXPECT_TRUE(english.contains(std::string(key.section) + "/" + std::string(key.key)))
            << key.section << "/" << key.key;
    const std::vector<std::filesystem::path> files = shippedFiles();
    // Adding or removing a language must change this count.
    EXPECT_EQ(files.size(), 10u); // English, German and eight more
    for (const std::filesystem::path& file : files) {
        const std::string text = testing::readFile(file);
        EXPECT_TRUE(isUtf8(text)) << file;
        EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF")) << file << " starts with a byte order mark";
        const std::map<std::string, std::string> translated = keysOf(text);
        for (const auto& [key, value] : english) {
            const auto found = translated.find(key);
            if (found == translated.end()) {
                ADD_FAILURE() << file.filename() << " lacks " << key;
                continue;
            }
            // An empty translation fails even when its key is present.
            EXPECT_NE(found->second, "") << file.filename() << " " << key;
            // Only the English text's placeholders are required; a translation may repeat them or
            // put them in another order.
            for (const std::string& placeholder : placeholdersOf(value))
                EXPECT_NE(found->second.find(placeholder), std::string::npos)
                    << file.filename() << " " << key << " lacks " << placeholder;
        }
        // The reverse check: a translation may not bring keys that English lacks.
        for (const auto& [key, value] : translated)
            EXPECT_TRUE(english.contains(key)) << file.filename() << " has the unknown " << key;
    }
    // Read as UTF-8, through the reader the program uses.
    const IniFile german((kResources / "languages/german.ini").string());
    // The umlaut and Cyrillic texts must come back byte for byte as UTF-8. The leading and
    // trailing spaces in the German text must survive the read.
    EXPECT_EQ(languageText(german, lang::kStaticFrameGroup), " Einzelbilder des Spraylogos ");
    EXPECT_EQ(languageText(german, lang::kButtonAdd), "Hinzufügen");
    const IniFile russian((kResources / "languages/russian.ini").string());
    EXPECT_EQ(languageText(russian, lang::kButtonCreate), "Создать");
}

// Placeholders are filled once, in order, whatever the values hold.
TEST(LanguageTexts, PlaceholdersAreFilledInOnePass) {
    struct Case {
        std::string_view text;
        std::vector<std::string_view> values;
        std::string filled;
    };
    // Filling takes one pass and never rescans a value, so a value of %2 stays literal. A
    // placeholder with no value, and a % not followed by a digit, stay as written, including a %
    // at the very end.
    const Case cases[] = {{"Picture %1 of %2: %3", {"1", "2", "a.png"}, "Picture 1 of 2: a.png"},
                          {"%2 before %1", {"a", "b"}, "b before a"},
                          {"%1 and %1", {"x"}, "x and x"},
                          {"%1", {"%2"}, "%2"},
                          {"%3 has no value, 100% stays", {"a"}, "%3 has no value, 100% stays"},
                          {"ends in %", {}, "ends in %"}};
    for (const Case& c : cases)
        EXPECT_EQ(fillPlaceholders(c.text, c.values), c.filled) << c.text;
}

} // namespace
} // namespace tavrix::config

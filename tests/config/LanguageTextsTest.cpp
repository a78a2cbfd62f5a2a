#include "config/LanguageTexts.h"

#include "ScriptedPrompt.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace tavrix::config {
namespace {

TEST(LanguageTexts, MissingFileGivesEmptyTextsAndEmptyBoxes) {
    testing::TempDir dir;
    const IniFile reader(dir.file("language.ini"));
    for (const LanguageKey& key : lang::kAllKeys)
        EXPECT_EQ(languageText(reader, key), "") << key.section << "/" << key.key;

    testing::ScriptedPrompt prompt;
    showLanguageWarning(prompt, reader, lang::kAddDifSize);
    showLanguageStatus(prompt, reader, lang::kSpraysDone);
    ASSERT_EQ(prompt.shown().size(), 2u);
    EXPECT_EQ(prompt.shown()[0].text, "");
    EXPECT_EQ(prompt.shown()[0].caption, "tavrix");
    EXPECT_EQ(prompt.shown()[0].icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(prompt.shown()[1].icon, platform::MessageIcon::None);
}

TEST(LanguageTexts, WarningsTakeTheirCaption) {
    testing::TempDir dir;
    testing::writeFile(dir.path() / "language.ini", "[error]\nwronganifilesize=\"Too big\"\n");
    const IniFile reader(dir.file("language.ini"));
    testing::ScriptedPrompt prompt;
    showLanguageWarning(prompt, reader, lang::kWrongAnifileSize, platform::Owner::MainWindow,
                        "Warnung");
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, "Too big");
    EXPECT_EQ(prompt.shown()[0].caption, "Warnung");
}

// The shipped language files must hold every key with a text.
TEST(LanguageTexts, ShippedFilesHoldEveryKey) {
    const std::string source = TAVRIX_SOURCE_DIR;
    for (const char* file : {"/resources/language.ini", "/resources/languages/german.ini"}) {
        const IniFile reader(source + file);
        for (const LanguageKey& key : lang::kAllKeys)
            EXPECT_NE(languageText(reader, key), "")
                << file << " " << key.section << "/" << key.key;
    }
    const IniFile german(source + "/resources/languages/german.ini");
    EXPECT_EQ(languageText(german, lang::kStaticFrameGroup), " Einzelbilder des Spraylogos ");
    EXPECT_EQ(languageText(german, lang::kButtonAdd), "Hinzufügen");
}

} // namespace
} // namespace tavrix::config

/*
 * Tests how the first language file is picked. steamLanguagesOfLocale turns a locale into Steam
 * language names in order of preference, and messageLocale picks the locale from the environment.
 * firstLanguageFile combines a Steam language, a locale and a folder of shipped files into one
 * path.
 */
#include "config/FirstLanguage.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tavrix::config {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string_view>;

// The territory decides the order: pt_BR prefers brazilian and falls back to portuguese, es_MX
// prefers latam, and es_ES prefers spanish. Encoding and @modifier suffixes do not matter and a
// bare language code works, while C, POSIX, empty and unknown locales give no names.
TEST(FirstLanguage, LocalesGiveSteamsLanguageNamesTerritoryFirst) {
    const struct {
        std::string_view locale;
        Names names;
    } cases[] = {
        {"de_DE.UTF-8", {"german"}},
        {"de_AT", {"german"}},
        {"pt_BR.UTF-8", {"brazilian", "portuguese"}},
        {"pt_PT", {"portuguese"}},
        {"zh_CN.UTF-8", {"schinese"}},
        {"zh_TW.Big5", {"tchinese", "schinese"}},
        {"es_ES@euro", {"spanish", "latam"}},
        {"es_MX.UTF-8", {"latam", "spanish"}},
        {"ru_RU.KOI8-R", {"russian"}},
        {"en_GB.UTF-8", {"english"}},
        {"tr", {"turkish"}},
        {"C", {}},
        {"C.UTF-8", {}},
        {"POSIX", {}},
        {"", {}},
        {"xx_YY", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(steamLanguagesOfLocale(c.locale), c.names) << c.locale;
}

TEST(FirstLanguage, MessagesFollowLcAllThenLcMessagesThenLang) {
    const testing::ScopedEnv lang("LANG", "fr_FR.UTF-8");
    {
        // Empty LC_ALL and LC_MESSAGES count as unset, so LANG is used until LC_MESSAGES gets a
        // value.
        const testing::ScopedEnv all("LC_ALL", "");
        const testing::ScopedEnv messages("LC_MESSAGES", "");
        EXPECT_EQ(messageLocale(), "fr_FR.UTF-8");
        const testing::ScopedEnv moreMessages("LC_MESSAGES", "de_DE.UTF-8");
        EXPECT_EQ(messageLocale(), "de_DE.UTF-8");
    }
    // A set LC_ALL wins over LC_MESSAGES.
    const testing::ScopedEnv all("LC_ALL", "ru_RU.UTF-8");
    const testing::ScopedEnv messages("LC_MESSAGES", "de_DE.UTF-8");
    EXPECT_EQ(messageLocale(), "ru_RU.UTF-8");
}

TEST(FirstLanguage, SteamsLanguageThenTheLocalesThenEnglish) {
    const testing::TempDir defaults;
    testing::writeFile(defaults.path() / "language.ini", "english");
    // Only german, french and latam are shipped, so russian and polish have no file of their own
    // and fall through.
    for (const char* name : {"german", "french", "latam"})
        testing::writeFile(defaults.path() / "languages" / (std::string(name) + ".ini"), name);
    const std::string english = (defaults.path() / "language.ini").string();
    const auto shipped = [&](const char* name) {
        return (defaults.path() / "languages" / (std::string(name) + ".ini")).string();
    };
    const struct {
        std::string_view steam;
        std::string_view locale;
        std::string file;
    } cases[] = {
        {"german", "fr_FR.UTF-8", shipped("german")},
        {"FRENCH", "", shipped("french")},
        // Steam in English is a choice: the system's German does not override it.
        {"english", "de_DE.UTF-8", english},
        {"russian", "fr_CA.UTF-8", shipped("french")},
        {"", "es_AR.UTF-8", shipped("latam")},
        {"", "C", english},
        {"polish", "pl_PL.UTF-8", english},
        // A registry value is no path.
        {"../languages/german", "C", english},
        {"ger man", "", english},
    };
    // The Steam name matches case-insensitively, as with FRENCH. A Steam language with no shipped
    // file falls back to the locale's names (fr_CA gives french), and an empty one uses the locale
    // alone. The explicit english choice, a locale with no match, and a Steam value holding a
    // slash or a space all give language.ini.
    for (const auto& c : cases) {
        EXPECT_EQ(firstLanguageFile(defaults.str(), c.steam, c.locale), c.file)
            << c.steam << " / " << c.locale;
    }
}

} // namespace
} // namespace tavrix::config

/*
 * Chooses the language file to load first. It tries the file for the given Steam language, then
 * each Steam language derived from the POSIX locale through kLanguages, and finally the defaults'
 * language.ini. Every candidate name passes through fileLanguageName before it becomes a path. A
 * candidate is accepted only if its file opens for reading.
 */
#include "config/FirstLanguage.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace tavrix::config {

namespace {

// One row of the locale-to-Steam table; one Steam name may appear in several rows.
struct LocaleLanguage {
    std::string_view locale; // language, or language_TERRITORY where the territory decides
    std::string_view steam;
};

// Steam's language names (its API names); a territory's line comes before its language's.
constexpr std::array kLanguages{
    LocaleLanguage{"ar", "arabic"},       LocaleLanguage{"bg", "bulgarian"},
    LocaleLanguage{"cs", "czech"},        LocaleLanguage{"da", "danish"},
    LocaleLanguage{"de", "german"},       LocaleLanguage{"el", "greek"},
    LocaleLanguage{"en", "english"},      LocaleLanguage{"es_ES", "spanish"},
    LocaleLanguage{"es", "latam"},        LocaleLanguage{"es", "spanish"},
    LocaleLanguage{"fi", "finnish"},      LocaleLanguage{"fr", "french"},
    LocaleLanguage{"hu", "hungarian"},    LocaleLanguage{"id", "indonesian"},
    LocaleLanguage{"it", "italian"},      LocaleLanguage{"ja", "japanese"},
    LocaleLanguage{"ko", "koreana"},      LocaleLanguage{"nb", "norwegian"},
    LocaleLanguage{"nn", "norwegian"},    LocaleLanguage{"no", "norwegian"},
    LocaleLanguage{"nl", "dutch"},        LocaleLanguage{"pl", "polish"},
    LocaleLanguage{"pt_BR", "brazilian"}, LocaleLanguage{"pt", "portuguese"},
    LocaleLanguage{"ro", "romanian"},     LocaleLanguage{"ru", "russian"},
    LocaleLanguage{"sv", "swedish"},      LocaleLanguage{"th", "thai"},
    LocaleLanguage{"tr", "turkish"},      LocaleLanguage{"uk", "ukrainian"},
    LocaleLanguage{"vi", "vietnamese"},   LocaleLanguage{"zh_TW", "tchinese"},
    LocaleLanguage{"zh_HK", "tchinese"},  LocaleLanguage{"zh", "schinese"},
};

// A name that can be a file of languages/: lower-case letters only, so that a registry value
// cannot reach another folder.
std::optional<std::string> fileLanguageName(std::string_view name) {
    // Folds ASCII capitals to lower case and rejects any other character: "English" becomes
    // "english", while "pt-BR" or an empty name gives nullopt.
    std::string lower;
    for (const char c : name) {
        const char folded = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        if (folded < 'a' || folded > 'z')
            return std::nullopt;
        lower += folded;
    }
    if (lower.empty())
        return std::nullopt;
    return lower;
}

// The defaults' file of a language; English is the defaults' own language.ini unless
// languages/ holds a file of that name.
std::optional<std::string> shippedFile(const std::string& defaultsFolder, std::string_view name) {
    // A name that fileLanguageName rejects never becomes a path.
    const std::optional<std::string> language = fileLanguageName(name);
    if (!language)
        return std::nullopt;
    const std::string file =
        platform::joinPath(platform::joinPath(defaultsFolder, "languages"), *language + ".ini");
    if (platform::opensForReading(file))
        return file;
    // languages/english.ini takes precedence when it opens; language.ini is the fallback for
    // English only.
    if (*language == "english")
        return platform::joinPath(defaultsFolder, "language.ini");
    return std::nullopt;
}

} // namespace

std::vector<std::string_view> steamLanguagesOfLocale(std::string_view locale) {
    // language[_TERRITORY][.codeset][@modifier]
    locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
    const std::string_view language = locale.substr(0, locale.find('_'));
    std::vector<std::string_view> names;
    // The territory's own language first (pt_BR: brazilian), then those of the language.
    for (const bool territory : {true, false}) {
        for (const LocaleLanguage& entry : kLanguages) {
            // The territory pass needs a full match and a territory actually present; the second
            // pass compares the language alone. "es_ES" gives spanish then latam; "es_MX" gives
            // latam, spanish.
            const bool matches =
                territory ? entry.locale == locale && locale != language : entry.locale == language;
            // Skips a Steam name already listed, such as spanish met again for "es_ES".
            if (matches && std::find(names.begin(), names.end(), entry.steam) == names.end())
                names.push_back(entry.steam);
        }
    }
    return names;
}

std::string messageLocale() {
    // LC_ALL, then LC_MESSAGES, then LANG; the first non-empty one wins. With none set, the empty
    // result maps to no Steam languages.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && value[0])
            return value;
    }
    return {};
}

std::string firstLanguageFile(const std::string& defaultsFolder, std::string_view steamLanguage,
                              std::string_view locale) {
    // An exact Steam language outranks anything the locale suggests.
    if (const auto file = shippedFile(defaultsFolder, steamLanguage))
        return *file;
    for (const std::string_view name : steamLanguagesOfLocale(locale)) {
        if (const auto file = shippedFile(defaultsFolder, name))
            return *file;
    }
    // Returned without checking that it opens.
    return platform::joinPath(defaultsFolder, "language.ini");
}

} // namespace tavrix::config

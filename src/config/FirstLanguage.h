#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavrix::config {

// Steam's names of the language of a locale such as "de_DE.UTF-8" or "pt_BR", best first; none
// for "C", "POSIX", an empty name or a language Steam does not have.
std::vector<std::string_view> steamLanguagesOfLocale(std::string_view locale);

// The locale that messages follow: LC_ALL, LC_MESSAGES or LANG, the first one set.
std::string messageLocale();

// The file a new program directory's language.ini is copied from, in the folder of the
// installed defaults: languages/<Steam's language>.ini when there is one, else the file of the
// locale's language, else the English language.ini.
std::string firstLanguageFile(const std::string& defaultsFolder, std::string_view steamLanguage,
                              std::string_view locale);

} // namespace tavrix::config

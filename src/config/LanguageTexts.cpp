#include "config/LanguageTexts.h"

#include "platform/ProgramName.h"

namespace tavrix::config {

std::string languageText(const IniFile& languageReader, LanguageKey key) {
    return languageReader.GetString(key.section, key.key);
}

std::string languageText(const IniFile& languageReader, LanguageKey key,
                         std::initializer_list<std::string_view> values) {
    const std::string text = languageText(languageReader, key);
    std::string filled;
    // One pass, so that a value holding "%2" stays as it is.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t number =
            i + 1 < text.size() && text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9'
                ? static_cast<std::size_t>(text[i + 1] - '1')
                : values.size();
        if (number < values.size()) {
            filled += values.begin()[number];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

void showLanguageWarning(platform::Prompt& prompt, const IniFile& languageReader, LanguageKey key,
                         platform::Owner owner, std::string_view caption) {
    prompt.show({languageText(languageReader, key),
                 caption.empty() ? platform::programName() : std::string(caption),
                 platform::MessageIcon::Exclamation, owner});
}

void showLanguageStatus(platform::Prompt& prompt, const IniFile& languageReader, LanguageKey key) {
    prompt.show({languageText(languageReader, key), platform::programName(),
                 platform::MessageIcon::None, platform::Owner::MainWindow});
}

} // namespace tavrix::config

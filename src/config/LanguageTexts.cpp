#include "config/LanguageTexts.h"

#include "config/Placeholders.h"
#include "platform/ProgramName.h"

namespace tavrix::config {

std::string languageText(const IniFile& languageReader, LanguageKey key) {
    return languageReader.GetString(key.section, key.key);
}

std::string languageText(const IniFile& languageReader, LanguageKey key,
                         std::initializer_list<std::string_view> values) {
    return fillPlaceholders(languageText(languageReader, key), values);
}

void showLanguageWarning(platform::Prompt& prompt, const IniFile& languageReader, LanguageKey key,
                         platform::Owner owner, std::string_view caption) {
    prompt.show({languageText(languageReader, key),
                 caption.empty() ? platform::programName() : std::string(caption),
                 platform::MessageIcon::Exclamation, owner});
}

platform::Message readOnlyQuestion(const IniFile& languageReader, const std::string& name) {
    return {languageText(languageReader, lang::kReadOnlyQuestion, {name}),
            languageText(languageReader, lang::kCaptionWarning), platform::MessageIcon::Question,
            platform::Owner::None};
}

void showLanguageStatus(platform::Prompt& prompt, const IniFile& languageReader, LanguageKey key) {
    prompt.show({languageText(languageReader, key), platform::programName(),
                 platform::MessageIcon::None, platform::Owner::MainWindow});
}

} // namespace tavrix::config

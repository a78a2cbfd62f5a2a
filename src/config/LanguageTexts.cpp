#include "config/LanguageTexts.h"

#include "platform/ProgramName.h"

namespace tavrix::config {

std::string languageText(const IniFile& languageReader, LanguageKey key) {
    return languageReader.GetString(key.section, key.key);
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

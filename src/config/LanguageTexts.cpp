/*
 * Turns keys of language.ini into shown texts, reading through the given IniFile on every call, so
 * an edit of the file shows at the next call. Placeholders are filled by fillPlaceholders. A
 * failure carries an English reason and may name a text in the file; the reason is used whenever
 * that text is absent or empty.
 */
#include "config/LanguageTexts.h"

#include "config/Placeholders.h"
#include "platform/ProgramName.h"

#include <vector>

namespace tavrix::config {

std::string languageText(const IniFile& languageReader, LanguageKey key) {
    return languageReader.GetString(key.section, key.key);
}

std::string languageText(const IniFile& languageReader, LanguageKey key,
                         std::initializer_list<std::string_view> values) {
    return fillPlaceholders(languageText(languageReader, key), values);
}

// An empty caption falls back to the program's name; the owner is passed to the prompt as given.
void showLanguageWarning(platform::Prompt& prompt, const IniFile& languageReader, LanguageKey key,
                         platform::Owner owner, std::string_view caption) {
    prompt.show({languageText(languageReader, key),
                 caption.empty() ? platform::programName() : std::string(caption),
                 platform::MessageIcon::Exclamation, owner});
}

// The file's name fills %1 of the question. The box uses the warning caption, a question icon and
// no owning window.
platform::Message readOnlyQuestion(const IniFile& languageReader, const std::string& name) {
    return {languageText(languageReader, lang::kReadOnlyQuestion, {name}),
            languageText(languageReader, lang::kCaptionWarning), platform::MessageIcon::Question,
            platform::Owner::None};
}

void showLanguageStatus(platform::Prompt& prompt, const IniFile& languageReader, LanguageKey key) {
    prompt.show({languageText(languageReader, key), platform::programName(),
                 platform::MessageIcon::None, platform::Owner::MainWindow});
}

std::string failureReason(const IniFile& languageReader, const platform::Failure& failure) {
    // Without a named text, or below when the file lacks it or holds it empty, the failure's own
    // reason is used, so a partial language file still gives a message.
    if (!failure.text)
        return failure.reason;
    std::string text = languageReader.GetString(failure.text->section, failure.text->key);
    if (text.empty())
        return failure.reason;
    // The failure's values become views in their order, so that they fill %1, %2 and so on.
    std::vector<std::string_view> values(failure.text->values.begin(), failure.text->values.end());
    return fillPlaceholders(text, values);
}

std::string failureLine(const IniFile& languageReader, const platform::Failure& failure) {
    const std::string reason = failureReason(languageReader, failure);
    // A file a.ini with the reason "cannot be read" gives "a.ini: cannot be read".
    return failure.file.empty() ? reason : failure.file + ": " + reason;
}

} // namespace tavrix::config

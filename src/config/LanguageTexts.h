#pragma once

#include "config/CommandLineKeys.h"
#include "config/DialogKeys.h"
#include "config/IniFile.h"
#include "config/LanguageKey.h"
#include "config/MessageKeys.h"
#include "config/PictureKeys.h"
#include "platform/Prompt.h"
#include "platform/Result.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace tavrix::config {

namespace lang {
// Every key the program reads but the format names and the readers' reasons.
inline constexpr auto kAllKeys =
    joinKeys(kDialogKeys, kMessageKeys, kCommandLineKeys, kPictureKeys);
} // namespace lang

// The text of a key as the file holds it now (from memory while the file is unchanged); empty
// when the file, section or key is missing. There is no built-in fallback.
std::string languageText(const IniFile& languageReader, LanguageKey key);

// The text of a key with its placeholders %1, %2, ... filled in with the values, in order.
std::string languageText(const IniFile& languageReader, LanguageKey key,
                         std::initializer_list<std::string_view> values);

// Shows a text of section ERROR as a warning (exclamation icon) or of section STATUS as a plain
// confirmation, captioned with the program's name unless a caption is given.
void showLanguageWarning(platform::Prompt& prompt, const IniFile& languageReader, LanguageKey key,
                         platform::Owner owner = platform::Owner::MainWindow,
                         std::string_view caption = {});
// The read-only question about the file `name`, asked before it is deleted or replaced.
platform::Message readOnlyQuestion(const IniFile& languageReader, const std::string& name);

void showLanguageStatus(platform::Prompt& prompt, const IniFile& languageReader, LanguageKey key);

// A failure's reason in the language of the texts where it names its text there (its English
// reason when the file lacks that text), otherwise as it came.
std::string failureReason(const IniFile& languageReader, const platform::Failure& failure);
// "FILE: REASON" with that reason, or the reason alone when no file is concerned.
std::string failureLine(const IniFile& languageReader, const platform::Failure& failure);

} // namespace tavrix::config

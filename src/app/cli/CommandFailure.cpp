/*
 * Turns a command's failure into one error message shown through the given prompt.
 * reportUsageError builds its reason from the usage-error language text, filled with the command,
 * problem and syntax, and passes it on through reportFailure.
 */
#include "app/cli/CommandFailure.h"

#include "config/LanguageTexts.h"
#include "platform/ProgramName.h"

namespace tavrix::app {

void reportFailure(platform::Prompt& prompt, const config::IniFile& texts,
                   const platform::Failure& failure) {
    prompt.show({config::failureLine(texts, failure), platform::programName(),
                 platform::MessageIcon::Error});
}

void reportUsageError(platform::Prompt& prompt, const config::IniFile& texts,
                      std::string_view command, const std::string& problem,
                      std::string_view syntax) {
    reportFailure(
        prompt, texts,
        {{},
         config::languageText(texts, config::lang::kCliUsageError, {command, problem, syntax})});
}

} // namespace tavrix::app

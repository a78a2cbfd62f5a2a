#pragma once

#include "config/IniFile.h"
#include "platform/Prompt.h"
#include "platform/Result.h"

namespace tavrix::app {

// A failure of a command, told as its one line on standard error: "tavrix: FILE: REASON", or
// "tavrix: REASON" when no file is concerned, with a reason of the program's own in the language
// of `texts` (in English where they lack it).
void reportFailure(platform::Prompt& prompt, const config::IniFile& texts,
                   const platform::Failure& failure);

// A wrong command line, as that line: "tavrix: COMMAND: PROBLEM; usage: SYNTAX" in the language
// of `texts`.
void reportUsageError(platform::Prompt& prompt, const config::IniFile& texts,
                      std::string_view command, const std::string& problem,
                      std::string_view syntax);

} // namespace tavrix::app

#pragma once

#include "platform/Prompt.h"

#include <cstdio>
#include <string>
#include <vector>

namespace tavrix::app {

// `tavrix import-gif FILE` and `tavrix import-wad FILE`: start up as the dialog does, run the
// add menu's import of FILE and print each picture file written into convt/imports, one per
// line, to out. Every failure also gets a line "tavrix: FILE: REASON" through the prompt. Exit
// status 2 for a wrong command line, 1 when nothing was imported or the import showed a
// message, 0 otherwise: start-up's messages (a missing Steam) do not concern an import.
int importGifCommand(const std::vector<std::string>& arguments, std::FILE* out,
                     platform::Prompt& prompt);
int importWadCommand(const std::vector<std::string>& arguments, std::FILE* out,
                     platform::Prompt& prompt);

// The entries of the command table: standard output and the terminal's prompt.
int runImportGifCommand(const std::vector<std::string>& arguments);
int runImportWadCommand(const std::vector<std::string>& arguments);

} // namespace tavrix::app

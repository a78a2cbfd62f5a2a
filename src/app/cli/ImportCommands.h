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
// message, 0 otherwise: start-up's messages (a missing Steam) do not concern an import. With a
// progress terminal, import-gif keeps one line there with the frames written.
int importGifCommand(const std::vector<std::string>& arguments, std::FILE* out,
                     platform::Prompt& prompt, std::FILE* progressTerminal = nullptr);
int importWadCommand(const std::vector<std::string>& arguments, std::FILE* out,
                     platform::Prompt& prompt);

// The entries of the command table: standard output, the terminal's prompt, and the progress
// line on standard error when it is a terminal.
int runImportGifCommand(const std::vector<std::string>& arguments);
int runImportWadCommand(const std::vector<std::string>& arguments);

} // namespace tavrix::app

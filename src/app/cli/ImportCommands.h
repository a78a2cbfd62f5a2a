#pragma once

#include "platform/Prompt.h"

#include <cstdio>
#include <string>
#include <vector>

namespace tavrix::app {

// `tavrix import-gif FILE` and `tavrix import-wad FILE`: start up as the dialog does, run the
// add menu's import of FILE and print each picture file written into convt/imports, one per
// line, to out. Exit status 2 for a wrong command line, 1 when nothing was imported or a
// message was shown, 0 otherwise.
int importGifCommand(const std::vector<std::string>& arguments, std::FILE* out,
                     platform::Prompt& prompt);
int importWadCommand(const std::vector<std::string>& arguments, std::FILE* out,
                     platform::Prompt& prompt);

// The entries of the command table: standard output and the terminal's prompt.
int runImportGifCommand(const std::vector<std::string>& arguments);
int runImportWadCommand(const std::vector<std::string>& arguments);

} // namespace tavrix::app

#pragma once

#include "platform/Prompt.h"

#include <cstdio>
#include <string>
#include <vector>

namespace tavrix::app {

// `tavrix sprays [--account NAME] [--game NAME] [--remove NAME | --use NAME]`: lists the sprays
// in the chosen game's logo folder, one "NAME: W x H, FRAMES frames, N bytes" line each, to out;
// or moves one to the desktop's trash, or makes one the game's spray. Exit status 2 for a wrong
// command line, an unknown account, game or spray, 1 when a step failed, 0 otherwise.
int spraysCommand(const std::vector<std::string>& arguments, std::FILE* out,
                  platform::Prompt& prompt);

// The entry of the command table: standard output and the terminal's prompt.
int runSpraysCommand(const std::vector<std::string>& arguments);

} // namespace tavrix::app

#pragma once

#include "platform/Prompt.h"

#include <cstdio>
#include <string>
#include <vector>

namespace tavrix::app {

// `tavrix create [--animated [--frame-size N | --fit [--fit-limit BYTES]]] [--account NAME]
// [--game NAME] FILE...`: starts up as the dialog does and builds sprays from the pictures in the
// order given, single sprays or one animated spray, printing the path of every installed .vtf to
// out. With --fit the animation takes the frame size and step that the fit window offers first
// for the limit (122880 bytes unless given), said through the prompt before the build. Each failure
// gets a line "tavrix: FILE: REASON" besides the build's own messages. Exit status 2 for a wrong
// command line or an unknown account or game, 1 when a picture or spray failed or a warning was
// shown, 0 otherwise. With a progress terminal one line there shows the picture in work and its
// step.
int createCommand(const std::vector<std::string>& arguments, std::FILE* out,
                  platform::Prompt& prompt, std::FILE* progressTerminal = nullptr);

// The entry of the command table: standard output, the terminal's prompt, and the progress line
// on standard error when it is a terminal.
int runCreateCommand(const std::vector<std::string>& arguments);

} // namespace tavrix::app

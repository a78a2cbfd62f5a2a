#pragma once

#include "platform/Prompt.h"

#include <cstdio>
#include <string>
#include <vector>

namespace tavrix::app {

// `tavrix create [--as-is | --fit-limit BYTES | --animated [--frame-size N | --fit [--fit-limit
// BYTES]]] [--dry-run] [--account NAME] [--game NAME] FILE...`: starts up as the dialog does and
// builds sprays from the pictures in the order given, single sprays or one animated spray, printing
// the path of every installed .vtf to out. Single sprays over the chosen game's limit (or the limit
// given) are fitted to the largest size under it, each fit said through the prompt before the
// build; --as-is builds them at the size rule's size, with the warning. With --fit the animation
// takes the frame size and step that the fit window offers first for the limit (the game's
// unless given), said through the prompt before the build. A limit below the smallest spray is
// a wrong command line. With --fade FAR every spray (or the animation) shows FAR from mip level
// N on (--fade-level, 2 unless given); a level beyond a spray's smallest is a wrong command line
// naming the largest allowed. Each failure gets a line "tavrix: FILE: REASON" besides the build's
// own messages. Exit status 2 for a wrong command line or an unknown account or game, 1 when a
// picture or spray failed or a warning was shown, 0 otherwise. With a progress terminal one
// line there shows the picture in work and its step. With --dry-run nothing is built: each spray
// the build would make is one line "NAME.vtf: W x H, N bytes (limit L)" on out, and the status is
// 1 when one would be over its limit.
int createCommand(const std::vector<std::string>& arguments, std::FILE* out,
                  platform::Prompt& prompt, std::FILE* progressTerminal = nullptr);

// The entry of the command table: standard output, the terminal's prompt, and the progress line
// on standard error when it is a terminal.
int runCreateCommand(const std::vector<std::string>& arguments);

} // namespace tavrix::app

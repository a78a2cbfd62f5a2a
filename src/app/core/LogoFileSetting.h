#pragma once

#include "platform/Result.h"

#include <string>
#include <string_view>

namespace tavrix::app {

// The game's setting of the player's spray, as the game's own options page writes it into
// cfg/config.cfg: `cl_logofile "materials/vgui/logos/NAME.vtf"` for the texture's name below the
// logos folder (as a material names it, "custom\NAME" one deeper), with "/" whatever the system.
std::string logoFileLine(std::string_view textureName);

// `config` with its cl_logofile line (any case, any spacing) replaced by `line`, or `line` added
// at the end when it has none; every other byte stays, and the file's own line ends are kept.
std::string withLogoFileLine(const std::string& config, const std::string& line);

// Makes the spray of that name in `logoFolder` (a folder within the game folder) the game's
// spray: the game folder's cfg/config.cfg gets the spray's line, and
// the file before the change is kept as config.cfg.bak. A game that has no config.cfg yet has not
// been started: its file is not made up (the game would then skip its default settings), and the
// failure says so. Whether the game runs is the caller's to check, since the game writes that file
// again when it exits.
platform::Outcome useSprayInGame(const std::string& gameFolder, std::string_view logoFolder,
                                 std::string_view sprayName);

// Whether a Source game runs now; a process list that cannot be read counts as a running game.
bool aSourceGameRuns();

} // namespace tavrix::app

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tavrix::steam {

// An installed Steam game that takes sprays. Steam's manifest gives its name and install folder;
// the game's own layout gives the rest.
struct SprayGame {
    std::uint32_t appId;
    std::string_view modFolder;  // below common/<installdir>: the game folder
    std::string_view logoFolder; // below the game folder, in the lower case the game looks for
    // The game shows no sprays until the player turns them on (Team Fortress 2 and Left 4 Dead 2
    // since 2021).
    bool spraysOffByDefault = false;
};

// Every known spray game, one entry each.
std::span<const SprayGame> sprayGames();

} // namespace tavrix::steam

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
    // What the player types in the game's console so that sprays show; empty where no source
    // names the setting. Team Fortress 2 and Left 4 Dead 2 (since 2021) and the other Source
    // games of Valve (since the update of November 2024) start with sprays off.
    std::string_view spraySetting = {};
};

// Every known spray game, one entry each.
std::span<const SprayGame> sprayGames();

// The entry of a game, or nothing for an app id the table does not hold.
const SprayGame* sprayGameOf(std::uint32_t appId);

// The app ids of the two games whose folders the old layout keeps below an account's folder.
inline constexpr std::uint32_t kCounterStrikeAppId = 240;
inline constexpr std::uint32_t kDeathmatchAppId = 320;

} // namespace tavrix::steam

#include "steam/SprayGames.h"

#include "steam/SteamFolders.h"

#include <algorithm>

namespace tavrix::steam {

namespace {

constexpr std::string_view kSprayDisable = "cl_spraydisable 0";
constexpr std::string_view kPlayerSprayDisable = "cl_playerspraydisable 0";

constexpr SprayGame kSprayGames[] = {
    {kCounterStrikeAppId, "cstrike", kLogoPath, kSprayDisable}, // Counter-Strike: Source
    {300, "dod", kLogoPath, kSprayDisable},                     // Day of Defeat: Source
    {kDeathmatchAppId, "hl2mp", kLogoPath, kSprayDisable},      // Half-Life 2: Deathmatch
    {360, "hl1mp", kLogoPath, kSprayDisable},                   // Half-Life Deathmatch: Source
    {440, "tf", kLogoPath, kSprayDisable},                      // Team Fortress 2
    {4000, "garrysmod", kLogoPath, kPlayerSprayDisable},        // Garry's Mod
    {500, "left4dead", kCustomLogoPath, kPlayerSprayDisable},   // Left 4 Dead
    {550, "left4dead2", kCustomLogoPath, kSprayDisable},        // Left 4 Dead 2
    {17520, "synergy", kLogoPath},                              // Synergy
    {224260, "nmrih", kLogoPath},                               // No More Room in Hell
    {265630, "fof", kLogoPath},                                 // Fistful of Frags
};

} // namespace

std::span<const SprayGame> sprayGames() {
    return kSprayGames;
}

const SprayGame* sprayGameOf(std::uint32_t appId) {
    const auto* found =
        std::find_if(std::begin(kSprayGames), std::end(kSprayGames),
                     [appId](const SprayGame& game) { return game.appId == appId; });
    return found == std::end(kSprayGames) ? nullptr : found;
}

} // namespace tavrix::steam

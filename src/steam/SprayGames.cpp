#include "steam/SprayGames.h"

#include "steam/SteamFolders.h"

namespace tavrix::steam {

namespace {

constexpr SprayGame kSprayGames[] = {
    {240, "cstrike", kLogoPath},                // Counter-Strike: Source
    {300, "dod", kLogoPath},                    // Day of Defeat: Source
    {320, "hl2mp", kLogoPath},                  // Half-Life 2: Deathmatch
    {360, "hl1mp", kLogoPath},                  // Half-Life Deathmatch: Source
    {440, "tf", kLogoPath, true},               // Team Fortress 2
    {4000, "garrysmod", kLogoPath},             // Garry's Mod
    {500, "left4dead", kCustomLogoPath},        // Left 4 Dead
    {550, "left4dead2", kCustomLogoPath, true}, // Left 4 Dead 2
    {17520, "synergy", kLogoPath},              // Synergy
    {224260, "nmrih", kLogoPath},               // No More Room in Hell
    {265630, "fof", kLogoPath},                 // Fistful of Frags
};

} // namespace

std::span<const SprayGame> sprayGames() {
    return kSprayGames;
}

} // namespace tavrix::steam

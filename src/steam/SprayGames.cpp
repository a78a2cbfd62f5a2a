#include "steam/SprayGames.h"

#include "steam/SteamFolders.h"
#include <algorithm>
#include <iterator>

namespace tavrix::steam {

namespace {

constexpr SprayGame kSprayGames[] = {
    {240, "cstrike", kLogoPath},          // Counter-Strike: Source
    {300, "dod", kLogoPath},              // Day of Defeat: Source
    {320, "hl2mp", kLogoPath},            // Half-Life 2: Deathmatch
    {360, "hl1mp", kLogoPath},            // Half-Life Deathmatch: Source
    {440, "tf", kLogoPath},               // Team Fortress 2
    {4000, "garrysmod", kLogoPath},       // Garry's Mod
    {500, "left4dead", kCustomLogoPath},  // Left 4 Dead
    {550, "left4dead2", kCustomLogoPath}, // Left 4 Dead 2
    {17520, "synergy", kLogoPath},        // Synergy
    {224260, "nmrih", kLogoPath},         // No More Room in Hell
    {265630, "fof", kLogoPath},           // Fistful of Frags
};

constexpr std::uint32_t kSpraysOffByDefault[] = {440, 550};

} // namespace

std::span<const SprayGame> sprayGames() {
    return kSprayGames;
}

bool spraysOffByDefault(std::uint32_t appId) {
    return std::find(std::begin(kSpraysOffByDefault), std::end(kSpraysOffByDefault), appId) !=
           std::end(kSpraysOffByDefault);
}

} // namespace tavrix::steam

#include "steam/SprayGames.h"

#include <algorithm>
#include <iterator>

namespace tavrix::steam {

namespace {

constexpr std::string_view kLogos = "materials/vgui/logos";
// The Left 4 Dead games look for players' sprays one folder deeper.
constexpr std::string_view kCustomLogos = "materials/vgui/logos/custom";

constexpr SprayGame kSprayGames[] = {
    {240, "cstrike", kLogos},          // Counter-Strike: Source
    {300, "dod", kLogos},              // Day of Defeat: Source
    {320, "hl2mp", kLogos},            // Half-Life 2: Deathmatch
    {360, "hl1mp", kLogos},            // Half-Life Deathmatch: Source
    {440, "tf", kLogos},               // Team Fortress 2
    {4000, "garrysmod", kLogos},       // Garry's Mod
    {500, "left4dead", kCustomLogos},  // Left 4 Dead
    {550, "left4dead2", kCustomLogos}, // Left 4 Dead 2
    {17520, "synergy", kLogos},        // Synergy
    {224260, "nmrih", kLogos},         // No More Room in Hell
    {265630, "fof", kLogos},           // Fistful of Frags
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

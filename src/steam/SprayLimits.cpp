#include "steam/SprayLimits.h"

#include "steam/SprayGames.h"

namespace tavrix::steam {

namespace {

struct SprayLimit {
    std::uint32_t appId;
    std::int64_t bytes;
};

// One line for each game of the spray games table. Every client of today refuses a spray file
// above 512 KiB, and no source gives any of these games another limit.
constexpr SprayLimit kSprayLimits[] = {
    {kCounterStrikeAppId, kTodaysSprayLimit}, // Counter-Strike: Source
    {300, kTodaysSprayLimit},                 // Day of Defeat: Source
    {kDeathmatchAppId, kTodaysSprayLimit},    // Half-Life 2: Deathmatch
    {360, kTodaysSprayLimit},                 // Half-Life Deathmatch: Source
    {440, kTodaysSprayLimit},                 // Team Fortress 2
    {4000, kTodaysSprayLimit},                // Garry's Mod
    {500, kTodaysSprayLimit},                 // Left 4 Dead
    {550, kTodaysSprayLimit},                 // Left 4 Dead 2
    {17520, kTodaysSprayLimit},               // Synergy
    {224260, kTodaysSprayLimit},              // No More Room in Hell
    {265630, kTodaysSprayLimit},              // Fistful of Frags
};

} // namespace

std::int64_t sprayLimitOf(std::uint32_t appId) {
    for (const SprayLimit& limit : kSprayLimits) {
        if (limit.appId == appId)
            return limit.bytes;
    }
    return kTodaysSprayLimit;
}

} // namespace tavrix::steam

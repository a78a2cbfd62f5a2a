#pragma once

#include <cstdint>

namespace tavrix::steam {

// The largest spray file the clients of today's games take: 512 KiB.
inline constexpr std::int64_t kTodaysSprayLimit = 524288;
// The limit of older games and servers: 120 KiB. Kept one choice away for them.
inline constexpr std::int64_t kOlderGamesSprayLimit = 122880;

// The largest spray file a game takes, by its Steam app id; kTodaysSprayLimit for a game the
// table does not hold, and for SourceMods entries, which run on a game of today.
std::int64_t sprayLimitOf(std::uint32_t appId);

} // namespace tavrix::steam

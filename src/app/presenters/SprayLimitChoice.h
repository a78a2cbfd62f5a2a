#pragma once

#include "config/IniFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrix::app {

// The limit box of both fit pages: the chosen game's limit first, then the 120 KB of older games.
inline constexpr int kGameLimitItem = 0;
inline constexpr int kOlderGamesItem = 1;

// What the limit box shows: its items in order and the one chosen.
struct LimitBoxState {
    std::vector<std::string> items;
    int current = kGameLimitItem;

    bool operator==(const LimitBoxState&) const = default;
};

// The limit the player chose: the chosen game's, or that of older games.
std::int64_t chosenLimit(std::int64_t gameLimit, bool olderGames);

LimitBoxState limitBoxState(std::int64_t gameLimit, bool olderGames, const config::IniFile& texts);

// Whether the box's item `index` is the limit of older games; nothing for no item.
std::optional<bool> olderGamesItem(int index);

} // namespace tavrix::app

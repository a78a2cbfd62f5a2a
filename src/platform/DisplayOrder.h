#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::platform {

// The one order of every sorted list the program shows (accounts, games, frames), so that the
// dialog and the command line always agree. Texts are UTF-8; they compare by the collation of the
// user's locale (from the environment) with case folded first; texts equal that way fall back to
// their original case and then to their bytes, so that only identical texts compare equal.
int compareForDisplay(std::string_view a, std::string_view b);

inline bool displaysBefore(std::string_view a, std::string_view b) {
    return compareForDisplay(a, b) < 0;
}

// Each system's collation of the user's locale: case folded first, then the original case;
// negative, zero or positive. Zero where the locale cannot tell the texts apart.
int compareByLocale(std::string_view a, std::string_view b);

void sortForDisplay(std::vector<std::string>& texts);

// Where a sorted list box inserts item: after every entry that does not display after it (so
// after equal entries), found by binary search as the box does.
std::size_t sortedInsertPosition(std::span<const std::string> list, std::string_view item);

} // namespace tavrix::platform

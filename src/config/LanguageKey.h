#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace tavrix::config {

// One text of language.ini, named by section and key.
struct LanguageKey {
    std::string_view section;
    std::string_view key;
};

// The keys of several tables in one, in their order.
template <std::size_t... Sizes>
constexpr std::array<LanguageKey, (Sizes + ...)>
joinKeys(const std::array<LanguageKey, Sizes>&... tables) {
    std::array<LanguageKey, (Sizes + ...)> all{};
    auto next = all.begin();
    ((next = std::copy(tables.begin(), tables.end(), next)), ...);
    return all;
}

} // namespace tavrix::config

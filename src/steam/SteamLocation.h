#pragma once

#include "platform/Registry.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrix::steam {

// Steam's folder as the registry gives it: nothing when the local-machine Steam key cannot be
// opened, empty when the key holds no InstallPath. Values are taken whole, however long.
std::optional<std::string> registeredSteamPath(const platform::Registry& registry);

// The Steam client's language from the current user's key, as Steam stores it; empty when the key
// or the value is missing.
std::string registeredSteamLanguage(const platform::Registry& registry);

} // namespace tavrix::steam

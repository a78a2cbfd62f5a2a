#include "steam/SteamLocation.h"

namespace tavrix::steam {

using platform::Hive;
using platform::kSteamInstallKey;
using platform::kSteamInstallValue;
using platform::kSteamLanguageValue;
using platform::kSteamPathValue;
using platform::kSteamUserKey;

std::optional<std::string> registeredSteamPath(const platform::Registry& registry) {
    // Steam keeps its folder for the player who runs it; its installer's key may be missing.
    if (auto own = registry.value(Hive::CurrentUser, kSteamUserKey, kSteamPathValue);
        own && !own->empty())
        return own;
    if (!registry.canOpen(Hive::LocalMachine, kSteamInstallKey))
        return std::nullopt;
    return registry.value(Hive::LocalMachine, kSteamInstallKey, kSteamInstallValue).value_or("");
}

std::string registeredSteamLanguage(const platform::Registry& registry) {
    return registry.value(Hive::CurrentUser, kSteamUserKey, kSteamLanguageValue).value_or("");
}

} // namespace tavrix::steam

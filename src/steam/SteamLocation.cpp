#include "steam/SteamLocation.h"

namespace tavrix::steam {

using platform::Hive;
using platform::kSteamInstallKey;
using platform::kSteamInstallValue;
using platform::kSteamLanguageValue;
using platform::kSteamUserKey;

std::optional<std::string> registeredSteamPath(const platform::Registry& registry) {
    if (!registry.canOpen(Hive::LocalMachine, kSteamInstallKey))
        return std::nullopt;
    return registry.value(Hive::LocalMachine, kSteamInstallKey, kSteamInstallValue).value_or("");
}

std::string registeredSteamLanguage(const platform::Registry& registry) {
    return registry.value(Hive::CurrentUser, kSteamUserKey, kSteamLanguageValue).value_or("");
}

} // namespace tavrix::steam

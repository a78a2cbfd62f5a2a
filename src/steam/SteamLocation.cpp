#include "steam/SteamLocation.h"

#include "config/LanguageTexts.h"

namespace tavrix::steam {

using platform::Hive;

SteamLocation locateSteam(const config::ProgramSetup& setup, const platform::Registry& registry,
                          platform::Prompt& prompt) {
    SteamLocation location;
    if (setup.useCustomSteamDir) {
        location.steamPath = setup.customSteamDir;
    } else if (!registry.canOpen(Hive::LocalMachine, kSteamInstallKey)) {
        config::showLanguageWarning(prompt, setup.languageReader, config::lang::kInitSteamPath);
    } else {
        location.steamPath =
            registry.value(Hive::LocalMachine, kSteamInstallKey, kSteamInstallValue).value_or("");
    }
    location.steamLanguage =
        registry.value(Hive::CurrentUser, kSteamUserKey, kSteamLanguageValue).value_or("");
    return location;
}

} // namespace tavrix::steam

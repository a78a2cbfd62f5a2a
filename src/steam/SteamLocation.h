#pragma once

#include "config/ProgramDirectory.h"
#include "platform/Prompt.h"
#include "platform/Registry.h"

#include <string>
#include <string_view>

namespace tavrix::steam {

inline constexpr std::string_view kSteamInstallKey = "SOFTWARE\\Valve\\Steam";
inline constexpr std::string_view kSteamInstallValue = "InstallPath";
inline constexpr std::string_view kSteamUserKey = "Software\\Valve\\Steam";
inline constexpr std::string_view kSteamLanguageValue = "Language";

struct SteamLocation {
    std::string steamPath;     // Steam's install folder; may be empty
    std::string steamLanguage; // the Steam client's language as Steam stores it; may be empty
};

// Steam's folder from CustomSteamDir when the settings ask for it, otherwise from the registry;
// warns with ERROR/InitSteamPath when the registry has no Steam key. The language always comes
// from the current user's key. Values are taken whole, however long.
SteamLocation locateSteam(const config::ProgramSetup& setup, const platform::Registry& registry,
                          platform::Prompt& prompt);

} // namespace tavrix::steam

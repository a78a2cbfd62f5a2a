#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::steam {

// Game folders whose sprays the program knows, each with its content folder.
inline constexpr std::string_view kDeathmatchGame = "half-life 2 deathmatch";
inline constexpr std::string_view kDeathmatchContent = "hl2mp";
inline constexpr std::string_view kCounterStrikeGame = "counter-strike source";
inline constexpr std::string_view kCounterStrikeContent = "cstrike";
inline constexpr std::string_view kSourceModsName = "SourceMods";

// Steam path + "/SteamApps", or Steam path + "SteamApps" when it already ends in a separator;
// an existing folder of that name in any case is taken as it is written on disk.
std::string steamAppsFolder(std::string_view steamPath);

// SteamApps folder + "/SourceMods", again whatever the case of the folder on disk.
std::string sourceModsFolder(std::string_view steamAppsFolder);

// Empty for exactly "english"; otherwise "_" followed by the language (so "_" when it is empty).
std::string languageSuffix(std::string_view steamLanguage);

struct TargetFolders {
    std::string gameFolder; // empty when the game maps to no folder
    std::string logoFolder; // gameFolder + "/materials/vgui/logos"; empty with it
};

// Where the sprays of an (account, game) choice go. Names compare exactly; the two known games
// come before the SourceMods entries, and SourceMods games ignore the account.
TargetFolders targetFolders(std::string_view steamAppsFolder, std::string_view steamLanguage,
                            std::string_view account, std::string_view game,
                            std::span<const std::string> sourceModsList);

// The logo folder below a game folder, always in lower case: the games on Linux look only there,
// so a folder of another case (VGUI) is left alone.
std::string logoFolder(std::string_view gameFolder);

} // namespace tavrix::steam

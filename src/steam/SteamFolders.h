#pragma once

#include "steam/InstalledGames.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavrix::steam {

// Game folders whose sprays the program knows, each with its content folder.
inline constexpr std::string_view kDeathmatchGame = "half-life 2 deathmatch";
inline constexpr std::string_view kDeathmatchContent = "hl2mp";
inline constexpr std::string_view kCounterStrikeGame = "counter-strike source";
inline constexpr std::string_view kCounterStrikeContent = "cstrike";
inline constexpr std::string_view kSourceModsName = "SourceMods";

// Where the sprays of a game go, below its game folder, in the lower case the games on Linux look
// for; the Left 4 Dead games look for players' sprays one folder deeper.
inline constexpr std::string_view kLogoPath = "materials/vgui/logos";
inline constexpr std::string_view kCustomLogoPath = "materials/vgui/logos/custom";

// Steam path + "/SteamApps", or Steam path + "SteamApps" when it already ends in a separator;
// an existing folder of that name in any case is taken as it is written on disk.
std::string steamAppsFolder(std::string_view steamPath);

// SteamApps folder + "/SourceMods", again whatever the case of the folder on disk.
std::string sourceModsFolder(std::string_view steamAppsFolder);

// Empty for exactly "english"; otherwise "_" followed by the language (so "_" when it is empty).
std::string languageSuffix(std::string_view steamLanguage);

struct TargetFolders {
    std::string gameFolder; // empty when the game maps to no folder
    std::string logoFolder; // the game's logo folder below gameFolder; empty with it
};

// What the texts of the game box map through.
struct GameMapping {
    std::string_view steamAppsFolder;
    std::string_view steamLanguage;
    std::span<const std::string> sourceModsList;
    std::span<const InstalledGame> installedGames;
};

// Where the sprays of an (account, game) choice go. Names compare exactly; the two known games of
// the account's folder come first (none for an account without a folder), then the SourceMods
// entries, then the installed games. SourceMods and installed games ignore the account.
TargetFolders targetFolders(const GameMapping& mapping,
                            std::optional<std::string_view> accountFolder, std::string_view game);

// The logo folder below a game folder: always kLogoPath in lower case, since the games on Linux
// look for nothing else (a folder of another case is not used).
std::string logoFolder(std::string_view gameFolder);

} // namespace tavrix::steam

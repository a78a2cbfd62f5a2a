/*
 * Maps Steam's folder layout to the game and logo folders a build writes into. targetFolders first
 * tries the Deathmatch and Counter-Strike games below an account folder, only when one is given.
 * It then tries the SourceMods entries listed in the mapping, then installed games matched by
 * exact name. The first hit gives the game folder and its logo folder; with no hit both stay
 * empty.
 */
#include "steam/SteamFolders.h"

#include "platform/Paths.h"

#include <algorithm>

namespace tavrix::steam {

using platform::joinFolderIgnoringCase;
using platform::joinPath;

std::string steamAppsFolder(std::string_view steamPath) {
    // Joining adds the separator, so one already at the end is dropped first.
    if (steamPath.ends_with(platform::kSeparator))
        steamPath.remove_suffix(1);
    return joinFolderIgnoringCase(steamPath, "SteamApps");
}

std::string sourceModsFolder(std::string_view steamAppsFolder) {
    return joinFolderIgnoringCase(steamAppsFolder, kSourceModsName);
}

std::string languageSuffix(std::string_view steamLanguage) {
    // "german" gives "_german"; "english" adds nothing.
    if (steamLanguage == "english")
        return {};
    // Appended rather than concatenated: GCC 12 at -O2 takes the concatenation for an overlap.
    std::string suffix = "_";
    suffix += steamLanguage;
    return suffix;
}

std::string logoFolder(std::string_view gameFolder) {
    // An empty game folder means no game, and returning empty keeps kLogoPath from becoming a
    // relative path on its own.
    if (gameFolder.empty())
        return {};
    return joinPath(gameFolder, kLogoPath);
}

namespace {

std::string accountGameFolder(std::string_view steamAppsFolder, std::string_view account,
                              std::string_view game, std::string_view content,
                              std::string_view steamLanguage) {
    const std::string gameDir = joinPath(joinPath(steamAppsFolder, account), game);
    // The suffix is glued to the content folder's name, not joined as a folder:
    // <steamapps>/<account>/<game>/<content>_german for language "german".
    return joinPath(gameDir, content) + languageSuffix(steamLanguage);
}

// The folder of one of the account's own games or of a SourceMods entry; empty for any other.
std::string accountOrSourceModFolder(const GameMapping& mapping,
                                     std::optional<std::string_view> accountFolder,
                                     std::string_view game) {
    if (accountFolder && game == kDeathmatchGame)
        return accountGameFolder(mapping.steamAppsFolder, *accountFolder, game, kDeathmatchContent,
                                 mapping.steamLanguage);
    if (accountFolder && game == kCounterStrikeGame)
        return accountGameFolder(mapping.steamAppsFolder, *accountFolder, game,
                                 kCounterStrikeContent, mapping.steamLanguage);
    const auto& mods = mapping.sourceModsList;
    // A SourceMods entry needs no account folder and lives at <SourceMods>/<game>.
    if (std::find(mods.begin(), mods.end(), game) != mods.end())
        return joinPath(sourceModsFolder(mapping.steamAppsFolder), game);
    return {};
}

} // namespace

TargetFolders targetFolders(const GameMapping& mapping,
                            std::optional<std::string_view> accountFolder, std::string_view game) {
    TargetFolders folders;
    folders.gameFolder = accountOrSourceModFolder(mapping, accountFolder, game);
    // A folder from the account or SourceMods branch wins over an installed game of the same name.
    if (!folders.gameFolder.empty()) {
        folders.logoFolder = logoFolder(folders.gameFolder);
        return folders;
    }
    const auto& installed = mapping.installedGames;
    const auto match = std::find_if(installed.begin(), installed.end(),
                                    [&](const InstalledGame& one) { return one.name == game; });
    if (match != installed.end())
        folders = {match->gameFolder, match->logoFolder};
    return folders;
}

} // namespace tavrix::steam

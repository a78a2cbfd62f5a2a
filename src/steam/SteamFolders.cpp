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
    if (steamLanguage == "english")
        return {};
    return "_" + std::string(steamLanguage);
}

std::string logoFolder(std::string_view gameFolder) {
    if (gameFolder.empty())
        return {};
    return joinPath(gameFolder, "materials/vgui/logos");
}

namespace {

std::string accountGameFolder(std::string_view steamAppsFolder, std::string_view account,
                              std::string_view game, std::string_view content,
                              std::string_view steamLanguage) {
    const std::string gameDir = joinPath(joinPath(steamAppsFolder, account), game);
    return joinPath(gameDir, content) + languageSuffix(steamLanguage);
}

std::string gameFolder(std::string_view steamAppsFolder, std::string_view steamLanguage,
                       std::string_view account, std::string_view game,
                       std::span<const std::string> sourceModsList) {
    if (game == kDeathmatchGame)
        return accountGameFolder(steamAppsFolder, account, game, kDeathmatchContent, steamLanguage);
    if (game == kCounterStrikeGame)
        return accountGameFolder(steamAppsFolder, account, game, kCounterStrikeContent,
                                 steamLanguage);
    if (std::find(sourceModsList.begin(), sourceModsList.end(), game) != sourceModsList.end())
        return joinPath(sourceModsFolder(steamAppsFolder), game);
    return {};
}

} // namespace

TargetFolders targetFolders(std::string_view steamAppsFolder, std::string_view steamLanguage,
                            std::string_view account, std::string_view game,
                            std::span<const std::string> sourceModsList) {
    TargetFolders folders;
    folders.gameFolder = gameFolder(steamAppsFolder, steamLanguage, account, game, sourceModsList);
    folders.logoFolder = logoFolder(folders.gameFolder);
    return folders;
}

} // namespace tavrix::steam

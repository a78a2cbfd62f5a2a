#pragma once

#include "steam/InstalledGames.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::steam {

// Names of the folders in dir (a link to a folder counts as one), in listing order; none when
// dir is missing or cannot be listed. Read by path, never through the current directory.
std::vector<std::string> listFolders(const std::string& dir);

// Whether a folder of the SteamApps folder is one that Steam keeps for itself (its games, caches,
// Proton prefixes, the SourceMods folder), whatever its case: such a folder is never an account.
bool isSteamOwnFolder(std::string_view name);

// The account folders of the SteamApps folder, in display order: every folder but Steam's own.
std::vector<std::string> listAccounts(const std::string& steamAppsFolder);

// The AccountName of every player in config/loginusers.vdf below the Steam path, in display
// order; none without the file or a Steam path.
std::vector<std::string> listLoginAccounts(std::string_view steamPath);

struct GameList {
    std::vector<std::string> games;          // in display order, the first is selected
    std::vector<std::string> sourceModsList; // the SourceMods folders in listing order
};

// The games of an account: its folders named exactly like a known game (none for an account
// without a folder), every SourceMods folder and every installed game, sorted together.
GameList listGames(const std::string& steamAppsFolder,
                   std::optional<std::string_view> accountFolder,
                   std::span<const InstalledGame> installedGames);

} // namespace tavrix::steam

#pragma once

#include <string>
#include <vector>

namespace tavrix::steam {

// Names of the folders in dir (a link to a folder counts as one), in listing order; none when
// dir is missing or cannot be listed. Read by path, never through the current directory.
std::vector<std::string> listFolders(const std::string& dir);

// The account folders of the SteamApps folder, in display order: every folder except one named
// exactly "SourceMods" (a name differing only in case is an account).
std::vector<std::string> listAccounts(const std::string& steamAppsFolder);

struct GameList {
    std::vector<std::string> games;          // in display order, the first is selected
    std::vector<std::string> sourceModsList; // the SourceMods folders in listing order
};

// The games of an account: its folders named exactly like a known game, and every SourceMods
// folder, sorted together.
GameList listGames(const std::string& steamAppsFolder, const std::string& account);

} // namespace tavrix::steam

#include "steam/SteamListing.h"

#include "platform/DisplayOrder.h"
#include "platform/Paths.h"
#include "steam/SteamFolders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tavrix::steam {

std::vector<std::string> listFolders(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError))
            names.push_back(it->path().filename().string());
    }
    return names;
}

std::vector<std::string> listAccounts(const std::string& steamAppsFolder) {
    std::vector<std::string> accounts = listFolders(steamAppsFolder);
    std::erase(accounts, kSourceModsName);
    platform::sortForDisplay(accounts);
    return accounts;
}

GameList listGames(const std::string& steamAppsFolder, const std::string& account) {
    GameList list;
    for (std::string& name : listFolders(platform::joinPath(steamAppsFolder, account))) {
        if (name == kDeathmatchGame || name == kCounterStrikeGame)
            list.games.push_back(std::move(name));
    }
    list.sourceModsList = listFolders(sourceModsFolder(steamAppsFolder));
    list.games.insert(list.games.end(), list.sourceModsList.begin(), list.sourceModsList.end());
    platform::sortForDisplay(list.games);
    return list;
}

} // namespace tavrix::steam

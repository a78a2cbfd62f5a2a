/*
 * Builds the lists the account and game boxes show. The account list comes from the SteamApps
 * folders, the login list comes from loginusers.vdf, and the game list comes from an account's
 * folders, SourceMods and the installed games. listFolders is the one directory read they share.
 * Every list is sorted for display before it returns, except sourceModsList, which keeps listing
 * order.
 */
#include "steam/SteamListing.h"

#include "platform/DisplayOrder.h"
#include "platform/KeyValuesFile.h"
#include "platform/Paths.h"
#include "platform/Utf8Path.h"
#include "steam/SteamFolders.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

namespace tavrix::steam {

std::vector<std::string> listFolders(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(platform::utf8Path(dir), ec);
    // An error from opening or from increment ends the loop, so a listing that fails partway keeps
    // the names read so far.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        // A per-entry error makes is_directory false, which skips that entry without ending the
        // listing.
        std::error_code typeError;
        if (it->is_directory(typeError))
            names.push_back(platform::utf8Text(it->path().filename()));
    }
    return names;
}

bool isSteamOwnFolder(std::string_view name) {
    // The entries are compared case-insensitively, so "Common" or "SOURCEMODS" are also kept out
    // of the accounts.
    static constexpr std::array<std::string_view, 8> kSteamOwn{
        "common", "compatdata", "downloading", "shadercache",
        "temp",   "workshop",   "music",       kSourceModsName};
    return std::any_of(kSteamOwn.begin(), kSteamOwn.end(), [&](std::string_view own) {
        return platform::equalsIgnoringCase(name, own);
    });
}

std::vector<std::string> listAccounts(const std::string& steamAppsFolder) {
    std::vector<std::string> accounts = listFolders(steamAppsFolder);
    std::erase_if(accounts, [](const std::string& name) { return isSteamOwnFolder(name); });
    platform::sortForDisplay(accounts);
    return accounts;
}

std::vector<std::string> listLoginAccounts(std::string_view steamPath) {
    if (steamPath.empty())
        return {};
    const std::string file = platform::joinPath(steamPath, "config/loginusers.vdf");
    const platform::Result<platform::KeyValuesEntry> root = platform::readKeyValuesFile(file);
    const platform::KeyValuesEntry* users = root.ok() ? root.value().child("users") : nullptr;
    if (!users || !users->isBlock)
        return {};
    std::vector<std::string> accounts;
    for (const platform::KeyValuesEntry& user : users->children) {
        // Entries that are not blocks are skipped, and so are empty or repeated names, so each
        // account appears once.
        const platform::KeyValuesEntry* name = user.isBlock ? user.child("AccountName") : nullptr;
        if (name && !name->isBlock && !name->value.empty() &&
            std::find(accounts.begin(), accounts.end(), name->value) == accounts.end())
            accounts.push_back(name->value);
    }
    platform::sortForDisplay(accounts);
    return accounts;
}

GameList listGames(const std::string& steamAppsFolder,
                   std::optional<std::string_view> accountFolder,
                   std::span<const InstalledGame> installedGames) {
    GameList list;
    if (accountFolder) {
        for (std::string& name : listFolders(platform::joinPath(steamAppsFolder, *accountFolder))) {
            // The comparison is case-sensitive: a folder "Counter-Strike Source" is not listed.
            if (name == kDeathmatchGame || name == kCounterStrikeGame)
                list.games.push_back(std::move(name));
        }
    }
    // The listing-order copy is kept before games is sorted. Names are not merged, so a name found
    // in two sources appears twice.
    list.sourceModsList = listFolders(sourceModsFolder(steamAppsFolder));
    list.games.insert(list.games.end(), list.sourceModsList.begin(), list.sourceModsList.end());
    for (const InstalledGame& game : installedGames)
        list.games.push_back(game.name);
    platform::sortForDisplay(list.games);
    return list;
}

} // namespace tavrix::steam

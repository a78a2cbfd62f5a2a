#include "app/core/Session.h"

#include "config/ProgramDirectory.h"
#include "platform/SteamRegistry.h"
#include "steam/SteamListing.h"
#include "steam/SteamLocation.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tavrix::app {

namespace {

bool contains(const std::vector<std::string>& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

std::string currentDirectory() {
    std::error_code ec;
    return std::filesystem::current_path(ec).string(); // empty when it is gone
}

} // namespace

std::string mainWindowTitle(std::string_view steamLanguage) {
    return "Tavrix v1.0  [STEAM: " + std::string(steamLanguage) + "]";
}

Session Session::start(platform::Prompt& prompt, const platform::Registry& registry,
                       const std::string& currentDirectory) {
    Session session;
    config::ProgramSetup setup = config::chooseProgramDirectory(currentDirectory);
    const steam::SteamLocation location = steam::locateSteam(setup, registry, prompt);
    session.programDirectory_ = std::move(setup.programDirectory);
    session.languageReader_ = std::move(setup.languageReader);
    session.steamPath_ = location.steamPath;
    session.steamLanguage_ = location.steamLanguage;
    session.windowTitle_ = mainWindowTitle(session.steamLanguage_);
    session.steamAppsFolder_ = steam::steamAppsFolder(session.steamPath_);
    session.accounts_ = steam::listAccounts(session.steamAppsFolder_);
    session.selectedAccount_ = session.accounts_.empty() ? std::string() : session.accounts_[0];
    session.refillGames();
    return session;
}

Session Session::start(platform::Prompt& prompt) {
    return start(prompt, platform::SteamRegistry::forCurrentUser(), currentDirectory());
}

bool Session::selectAccount(std::string_view account) {
    if (!contains(accounts_, account))
        return false;
    selectedAccount_ = account;
    refillGames();
    return true;
}

bool Session::selectGame(std::string_view game) {
    if (!contains(games_, game))
        return false;
    selectedGame_ = game;
    return true;
}

steam::TargetFolders Session::targetFolders() const {
    return steam::targetFolders(steamAppsFolder_, steamLanguage_, selectedAccount_, selectedGame_,
                                sourceModsList_);
}

void Session::refillGames() {
    steam::GameList list = steam::listGames(steamAppsFolder_, selectedAccount_);
    games_ = std::move(list.games);
    sourceModsList_ = std::move(list.sourceModsList);
    selectedGame_ = games_.empty() ? std::string() : games_[0];
}

} // namespace tavrix::app

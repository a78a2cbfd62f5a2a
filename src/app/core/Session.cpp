#include "app/core/Session.h"

#include "config/LanguageTexts.h"
#include "steam/SprayGames.h"
#include "steam/SprayLimits.h"
#include "steam/SteamLibraries.h"
#include "steam/SteamListing.h"
#include "steam/SteamLocation.h"
#include "steam/SteamRegistry.h"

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
    session.locateSteam(setup, registry, prompt);
    session.programDirectory_ = std::move(setup.programDirectory);
    session.languageReader_ = std::move(setup.languageReader);
    session.windowTitle_ = mainWindowTitle(session.steamLanguage_);
    session.steamAppsFolder_ = steam::steamAppsFolder(session.steamPath_);
    session.libraries_ = steam::findLibraries(session.steamPath_);
    session.installedGames_ = steam::findInstalledGames(session.libraries_);
    session.listAccounts();
    session.refillGames();
    return session;
}

Session Session::start(platform::Prompt& prompt) {
    return start(prompt, steam::SteamRegistry::forCurrentUser(), currentDirectory());
}

void Session::locateSteam(const config::ProgramSetup& setup, const platform::Registry& registry,
                          platform::Prompt& prompt) {
    // With a custom Steam folder the registry's Steam key is never opened.
    const std::optional<std::string> path = setup.useCustomSteamDir
                                                ? std::optional(setup.customSteamDir)
                                                : steam::registeredSteamPath(registry);
    if (!path)
        config::showLanguageWarning(prompt, setup.languageReader, config::lang::kInitSteamPath);
    steamPath_ = path.value_or("");
    steamLanguage_ = steam::registeredSteamLanguage(registry);
}

void Session::listAccounts() {
    accounts_ = steam::listAccounts(steamAppsFolder_);
    // Steam today keeps no folder per account: its players stand in, so that the box shows them.
    if (accounts_.empty()) {
        accounts_ = steam::listLoginAccounts(steamPath_);
        accountsAreLogins_ = !accounts_.empty();
    }
    selectedAccount_ = accounts_.empty() ? std::string() : accounts_[0];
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

std::optional<std::string_view> Session::accountFolder() const {
    if (accountsAreLogins_)
        return std::nullopt;
    return selectedAccount_;
}

steam::TargetFolders Session::targetFolders() const {
    const steam::GameMapping mapping{steamAppsFolder_, steamLanguage_, sourceModsList_,
                                     installedGames_};
    return steam::targetFolders(mapping, accountFolder(), selectedGame_);
}

std::optional<std::uint32_t> Session::selectedAppId() const {
    const std::string gameFolder = targetFolders().gameFolder;
    if (gameFolder.empty())
        return std::nullopt;
    // The account's own two games come first, as targetFolders takes them.
    if (accountFolder() && selectedGame_ == steam::kDeathmatchGame)
        return steam::kDeathmatchAppId;
    if (accountFolder() && selectedGame_ == steam::kCounterStrikeGame)
        return steam::kCounterStrikeAppId;
    const auto installed = std::find_if(
        installedGames_.begin(), installedGames_.end(),
        [&](const steam::InstalledGame& game) { return game.gameFolder == gameFolder; });
    if (installed == installedGames_.end())
        return std::nullopt;
    return installed->appId;
}

std::int64_t Session::selectedGameLimit() const {
    const std::optional<std::uint32_t> appId = selectedAppId();
    return appId ? steam::sprayLimitOf(*appId) : steam::kTodaysSprayLimit;
}

std::string_view Session::selectedSpraySetting() const {
    const std::optional<std::uint32_t> appId = selectedAppId();
    const steam::SprayGame* game = appId ? steam::sprayGameOf(*appId) : nullptr;
    return game ? game->spraySetting : std::string_view();
}

void Session::refillGames() {
    steam::GameList list = steam::listGames(steamAppsFolder_, accountFolder(), installedGames_);
    games_ = std::move(list.games);
    sourceModsList_ = std::move(list.sourceModsList);
    selectedGame_ = games_.empty() ? std::string() : games_[0];
}

} // namespace tavrix::app

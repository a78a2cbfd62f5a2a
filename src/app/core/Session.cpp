/*
 * Builds the session the dialog and the command line start from, in a fixed order. First comes the
 * program directory: the portable executable folder, or a player folder made under the user's data
 * home. Its settings and language follow, then Steam's folder and language, libraries, installed
 * games, accounts and the selected account's games. Last, the account and game remembered in
 * settings.ini are chosen again. The order matters: each list is read from the one before it, and
 * selecting an account refills the games and resets the selected game to the first. The app id,
 * the spray limit and the spray setting are all derived from the selected account and game through
 * targetFolders.
 */
#include "app/core/Session.h"

#include "config/FirstLanguage.h"
#include "config/LanguageTexts.h"
#include "config/PlayerFolder.h"
#include "platform/DataHome.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/ProgramName.h"
#include "spray/TextureCompiler.h"
#include "steam/SprayGames.h"
#include "steam/SprayLimits.h"
#include "steam/SteamLibraries.h"
#include "steam/SteamListing.h"
#include "steam/SteamLocation.h"
#include "steam/SystemRegistry.h"

#include <algorithm>
#include <utility>

namespace tavrix::app {

namespace {

// Exact, case-sensitive match of the whole string; an empty list yields false.
bool contains(const std::vector<std::string>& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Start-up failures come before any window exists, so the box has no owner and carries the
// program's name as its title.
void showStartFailure(platform::Prompt& prompt, const std::string& text) {
    prompt.show(
        {text, platform::programName(), platform::MessageIcon::Error, platform::Owner::None});
}

// The player's own folder, made at the first start in the language of Steam or of the system.
platform::Result<std::string> playerFolder(const platform::Installation& installation,
                                           std::string_view steamLanguage,
                                           platform::Prompt& prompt) {
    // The language file is chosen before the folder is made, so that a failure to make it can
    // still be reported in a language; it is also the file the new folder is made with.
    const std::string languageFile = config::firstLanguageFile(
        installation.defaultsFolder, steamLanguage, config::messageLocale());
    platform::Result<std::string> dataHome = platform::userDataHome();
    // Without a data home, preparation is skipped and that failure is carried forward, so one
    // branch below reports both cases.
    platform::Result<std::string> folder =
        dataHome.ok() ? config::preparePlayerFolder(
                            {dataHome.value(), installation.defaultsFolder, languageFile})
                      : platform::Result<std::string>(dataHome.failure());
    if (!folder.ok()) {
        // When even the data home is unknown, the message names the bare "tavrix" as the folder
        // that could not be made.
        const std::string target =
            dataHome.ok() ? platform::joinPath(dataHome.value(), "tavrix") : "tavrix";
        const config::IniFile texts(languageFile);
        const std::string text =
            config::languageText(texts, config::lang::kPlayerDirNotMade,
                                 {target, config::failureLine(texts, folder.failure())});
        // Without the defaults there is no language file either: the reason alone is clearer
        // than an empty box.
        showStartFailure(prompt, text.empty() ? folder.failure().line() : text);
    }
    // Returned even when it failed; start checks ok and then gives up without a session.
    return folder;
}

} // namespace

std::string mainWindowTitle(std::string_view steamLanguage) {
    // Two spaces come before the bracket, and the language goes in as is; an empty language gives
    // "[STEAM: ]".
    return "Tavrix v1.0  [STEAM: " + std::string(steamLanguage) + "]";
}

std::optional<Session> Session::start(platform::Prompt& prompt, const platform::Registry& registry,
                                      const platform::Installation& installation) {
    // Read here only to pick the first language of a new player folder; locateSteam reads it again
    // into the session.
    const std::string steamLanguage = steam::registeredSteamLanguage(registry);
    // A portable installation never makes a player folder: its executable folder is the default
    // directory.
    const platform::Result<std::string> defaultDirectory =
        installation.portable ? platform::Result<std::string>(installation.executableFolder)
                              : playerFolder(installation, steamLanguage, prompt);
    if (!defaultDirectory.ok())
        return std::nullopt;
    // The setup's directory, which need not be the default, is the program directory from here on.
    platform::Result<config::ProgramSetup> chosen =
        config::chooseProgramDirectory(defaultDirectory.value());
    if (!chosen.ok()) {
        showStartFailure(prompt, chosen.failure().line());
        return std::nullopt;
    }
    config::ProgramSetup& setup = chosen.value();
    Session session;
    // This must come before the setup's members are moved out below, since it shows its warning
    // with setup.languageReader; it also sets steamPath_ and steamLanguage_, which the title and
    // the folders need.
    session.locateSteam(setup, registry, prompt);
    session.programDirectory_ = std::move(setup.programDirectory);
    session.compilerPath_ = installation.program(spray::kCompilerName);
    session.languageReader_ = std::move(setup.languageReader);
    session.windowTitle_ = mainWindowTitle(session.steamLanguage_);
    // steamAppsFolder_ must be set before listAccounts and refillGames, which both read it.
    session.steamAppsFolder_ = steam::steamAppsFolder(session.steamPath_);
    session.libraries_ = steam::findLibraries(session.steamPath_);
    session.installedGames_ = steam::findInstalledGames(session.libraries_);
    // Accounts come before games because refillGames lists the games of the selected account.
    session.listAccounts();
    session.refillGames();
    // This comes last, so that the remembered choices replace the first-entry defaults set above.
    session.selectRemembered();
    return session;
}

// Picks the directory as start does, but makes nothing: for a non-portable install it is the data
// home joined with "tavrix", or empty when there is no data home.
config::IniFile Session::languageBeforeStart(const platform::Registry& registry,
                                             const platform::Installation& installation) {
    std::string defaultDirectory = installation.executableFolder;
    if (!installation.portable) {
        const platform::Result<std::string> dataHome = platform::userDataHome();
        defaultDirectory = dataHome.ok() ? platform::joinPath(dataHome.value(), "tavrix") : "";
    }
    // A folder that does not exist yet is not read; the fallback below is the language file it
    // would be made with.
    if (!defaultDirectory.empty() &&
        platform::pathKind(defaultDirectory) == platform::PathKind::Folder) {
        platform::Result<config::ProgramSetup> chosen =
            config::chooseProgramDirectory(defaultDirectory);
        // A failed choice falls through silently to the first-language file, since nothing is
        // reported from here.
        if (chosen.ok())
            return std::move(chosen.value().languageReader);
    }
    return config::IniFile(config::firstLanguageFile(installation.defaultsFolder,
                                                     steam::registeredSteamLanguage(registry),
                                                     config::messageLocale()));
}

config::IniFile Session::languageBeforeStart() {
    const platform::Result<platform::Installation> installation = platform::ownInstallation();
    // Without an installation there is no defaults folder either, so an empty IniFile is returned.
    if (!installation.ok())
        return config::IniFile();
    return languageBeforeStart(steam::systemRegistry(), installation.value());
}

std::optional<Session> Session::start(platform::Prompt& prompt) {
    const platform::Result<platform::Installation> installation = platform::ownInstallation();
    if (!installation.ok()) {
        showStartFailure(prompt, installation.failure().line());
        return std::nullopt;
    }
    return start(prompt, steam::systemRegistry(), installation.value());
}

void Session::selectRemembered() {
    // Settings are read from the file afresh; all five values are kept in remembered_, though only
    // the account and game are selected here.
    const config::IniFile settings(config::settingsFilePath(programDirectory_));
    const auto value = [&settings](std::string_view key) {
        return settings.GetString(config::kRememberedSection, key);
    };
    remembered_ = {value(config::kRememberedAccount), value(config::kRememberedGame),
                   value(config::kRememberedAddFolder), value(config::kRememberedShape),
                   value(config::kRememberedFormat)};
    // Each only while it is still there: an account or game gone since is simply not chosen.
    if (!remembered_.account.empty())
        (void)selectAccount(remembered_.account);
    // The account is selected before the game: selectAccount refills the games and resets the game
    // to the first, which would undo an earlier game choice.
    if (!remembered_.game.empty())
        (void)selectGame(remembered_.game);
}

platform::Outcome Session::remember(const RememberedChoices& choices) {
    const config::ProfileValue values[] = {
        {config::kRememberedAccount, choices.account},
        {config::kRememberedGame, choices.game},
        {config::kRememberedAddFolder, choices.addFolder},
        {config::kRememberedShape, choices.shape},
        {config::kRememberedFormat, choices.format},
    };
    // All five values are written in one call; remembered_ changes only when the write did not
    // fail, so remembered() keeps matching the file.
    platform::Outcome written = config::writeProfileValues(
        config::settingsFilePath(programDirectory_), config::kRememberedSection, values);
    if (!written.failed())
        remembered_ = choices;
    return written;
}

void Session::locateSteam(const config::ProgramSetup& setup, const platform::Registry& registry,
                          platform::Prompt& prompt) {
    // With a custom Steam folder the registry's Steam key is never opened.
    const std::optional<std::string> path = setup.useCustomSteamDir
                                                ? std::optional(setup.customSteamDir)
                                                : steam::registeredSteamPath(registry);
    // A missing Steam path is only a warning: the session goes on with an empty steamPath_, and
    // the folders and lists below come from that.
    if (!path)
        config::showLanguageWarning(prompt, setup.languageReader, config::lang::kInitSteamPath);
    steamPath_ = path.value_or("");
    // The language always comes from the registry, even when a custom Steam folder is used.
    steamLanguage_ = steam::registeredSteamLanguage(registry);
}

void Session::listAccounts() {
    accounts_ = steam::listAccounts(steamAppsFolder_);
    // Steam today keeps no folder per account: its players stand in, so that the box shows them.
    if (accounts_.empty()) {
        accounts_ = steam::listLoginAccounts(steamPath_);
        // The flag is set only when the login fallback found names; with neither source it stays
        // false and the selection stays empty.
        accountsAreLogins_ = !accounts_.empty();
    }
    selectedAccount_ = accounts_.empty() ? std::string() : accounts_[0];
}

// Selecting the account that is already selected still refills the games and resets the game to
// the first.
bool Session::selectAccount(std::string_view account) {
    if (!contains(accounts_, account))
        return false;
    selectedAccount_ = account;
    refillGames();
    return true;
}

bool Session::selectGame(std::string_view game) {
    // Checked against the current games_, which are those of the selected account; the games are
    // not refilled.
    if (!contains(games_, game))
        return false;
    selectedGame_ = game;
    return true;
}

// A login name is not a folder in SteamApps, so no folder is given for it. The view points into
// selectedAccount_ and holds only until that changes.
std::optional<std::string_view> Session::accountFolder() const {
    if (accountsAreLogins_)
        return std::nullopt;
    return selectedAccount_;
}

steam::TargetFolders Session::targetFolders() const {
    // Built from the current members on each call, so it always follows the latest selection and
    // refill.
    const steam::GameMapping mapping{steamAppsFolder_, steamLanguage_, sourceModsList_,
                                     installedGames_};
    return steam::targetFolders(mapping, accountFolder(), selectedGame_);
}

std::optional<std::uint32_t> Session::selectedAppId() const {
    const std::string gameFolder = targetFolders().gameFolder;
    // No game folder means there is nothing to identify, e.g. when no game is selected.
    if (gameFolder.empty())
        return std::nullopt;
    // The account's own two games come first, as targetFolders takes them.
    if (accountFolder() && selectedGame_ == steam::kDeathmatchGame)
        return steam::kDeathmatchAppId;
    if (accountFolder() && selectedGame_ == steam::kCounterStrikeGame)
        return steam::kCounterStrikeAppId;
    // Any other game is found by its game folder among the installed games; when none matches,
    // there is no id.
    const auto installed = std::find_if(
        installedGames_.begin(), installedGames_.end(),
        [&](const steam::InstalledGame& game) { return game.gameFolder == gameFolder; });
    if (installed == installedGames_.end())
        return std::nullopt;
    return installed->appId;
}

std::int64_t Session::selectedGameLimit() const {
    const std::optional<std::uint32_t> appId = selectedAppId();
    // Without an id, e.g. for no game, the limit is kTodaysSprayLimit.
    return appId ? steam::sprayLimitOf(*appId) : steam::kTodaysSprayLimit;
}

std::string_view Session::selectedSpraySetting() const {
    const std::optional<std::uint32_t> appId = selectedAppId();
    // Either no id or a game missing from the spray table gives an empty view.
    const steam::SprayGame* game = appId ? steam::sprayGameOf(*appId) : nullptr;
    return game ? game->spraySetting : std::string_view();
}

void Session::refillGames() {
    // The list depends on accountFolder, so it must be refilled whenever the selected account
    // changes.
    steam::GameList list = steam::listGames(steamAppsFolder_, accountFolder(), installedGames_);
    games_ = std::move(list.games);
    sourceModsList_ = std::move(list.sourceModsList);
    // A refill always drops the previous game choice in favour of the first listed.
    selectedGame_ = games_.empty() ? std::string() : games_[0];
}

} // namespace tavrix::app

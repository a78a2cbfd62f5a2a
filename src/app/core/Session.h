#pragma once

#include "config/IniFile.h"
#include "config/ProgramDirectory.h"
#include "platform/OwnProgram.h"
#include "platform/Prompt.h"
#include "platform/Registry.h"
#include "steam/InstalledGames.h"
#include "steam/SteamFolders.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::app {

// The player's last choices, as settings.ini keeps them; empty where nothing was remembered.
struct RememberedChoices {
    std::string account;
    std::string game;
    std::string addFolder;
    std::string shape;
    std::string format;
};

// What start-up establishes, shared by the dialog and the command line so that both start the
// same way: the program directory and language texts, Steam's folder and language, the window
// title, Steam's libraries and installed spray games, the accounts and the games of the selected
// account.
class Session {
public:
    // Starts up in the dialog's order: program directory and settings (the portable folder of
    // `installation`, or else the player's own folder, made at the first start; CustomTavrixDir
    // moves it), Steam's folder (CustomSteamDir when the settings ask for it, otherwise the
    // registry, whose missing Steam key is reported through prompt) and language, the title, then
    // the accounts with the first selected and its games with the first selected; the account and
    // game remembered from the last start instead where they are still listed. A program
    // directory that cannot be had is an error through prompt, and there is no session.
    static std::optional<Session> start(platform::Prompt& prompt,
                                        const platform::Registry& registry,
                                        const platform::Installation& installation);

    // The same with Steam's registry of the user ($HOME) and the running program's installation.
    static std::optional<Session> start(platform::Prompt& prompt);

    // The language file start-up would read, found without making a folder, asking Steam's folder
    // or reporting anything: the texts of what the command line says before it starts (a wrong
    // command line). The player's folder not made yet, the file it would be made with.
    static config::IniFile languageBeforeStart(const platform::Registry& registry,
                                               const platform::Installation& installation);
    // The same for the running program and the user's Steam registry; no texts when the
    // installation cannot be found.
    static config::IniFile languageBeforeStart();

    const std::string& programDirectory() const { return programDirectory_; }
    const config::IniFile& languageReader() const { return languageReader_; }
    // The texture compiler's full path, in the installation of the program.
    const std::string& compilerPath() const { return compilerPath_; }
    const std::string& steamPath() const { return steamPath_; }
    const std::string& steamLanguage() const { return steamLanguage_; }
    const std::string& windowTitle() const { return windowTitle_; }
    const std::string& steamAppsFolder() const { return steamAppsFolder_; }

    // Steam's libraries in the order found, Steam's own folder first.
    const std::vector<std::string>& libraries() const { return libraries_; }
    const std::vector<steam::InstalledGame>& installedGames() const { return installedGames_; }

    // In the order of the account box: the account folders, or where there are none the players
    // who logged in to Steam. The selected account is empty when there is none.
    const std::vector<std::string>& accounts() const { return accounts_; }
    const std::string& selectedAccount() const { return selectedAccount_; }

    // In the order of the game box; the selected game is empty when there is none.
    const std::vector<std::string>& games() const { return games_; }
    const std::vector<std::string>& sourceModsList() const { return sourceModsList_; }
    const std::string& selectedGame() const { return selectedGame_; }

    // Selects a listed account, refills the games and selects the first; false (nothing changed)
    // when no account has exactly that name.
    bool selectAccount(std::string_view account);

    // Selects a game of the game box; false (nothing changed) when it holds no such game.
    bool selectGame(std::string_view game);

    // Game folder and logo folder of the selected account and game.
    steam::TargetFolders targetFolders() const;

    // Steam's app id of the selected game; nothing for a SourceMods entry or no game.
    std::optional<std::uint32_t> selectedAppId() const;
    // The largest spray file the selected game takes (today's limit where the table holds none).
    std::int64_t selectedGameLimit() const;
    // What the player types in the selected game's console so that sprays show; empty where
    // unknown.
    std::string_view selectedSpraySetting() const;

    // What settings.ini remembered at start.
    const RememberedChoices& remembered() const { return remembered_; }
    // Keeps the choices in settings.ini for the next start, every other line of it as it was.
    [[nodiscard]] platform::Outcome remember(const RememberedChoices& choices);

private:
    void locateSteam(const config::ProgramSetup& setup, const platform::Registry& registry,
                     platform::Prompt& prompt);
    void listAccounts();
    void selectRemembered();
    void refillGames();
    // The selected account's folder in the SteamApps folder; none for a player's login name.
    std::optional<std::string_view> accountFolder() const;

    std::string programDirectory_;
    std::string compilerPath_;
    config::IniFile languageReader_;
    std::string steamPath_;
    std::string steamLanguage_;
    std::string windowTitle_;
    std::string steamAppsFolder_;
    std::vector<std::string> libraries_;
    std::vector<steam::InstalledGame> installedGames_;
    std::vector<std::string> accounts_;
    bool accountsAreLogins_ = false;
    std::string selectedAccount_;
    std::vector<std::string> games_;
    std::vector<std::string> sourceModsList_;
    std::string selectedGame_;
    RememberedChoices remembered_;
};

// "Tavrix v1.0  [STEAM: <language>]".
std::string mainWindowTitle(std::string_view steamLanguage);

} // namespace tavrix::app

/*
 * Table-driven tests of Session start-up against a fresh Steam tree per case. SteamHome builds the
 * folders, registry.vdf and settings.ini, with "~" standing for HOME. It then starts a Session
 * with a SteamRegistry rooted there. Each SteamCase gives the expected steamapps folder, accounts,
 * games and game folder, and whether the missing-Steam warning appears. The other tests cover the
 * window title, selection by exact name and the lower-case logo folder.
 */
#include "app/core/Session.h"
#include "platform/SteamRegistry.h"
#include "steam/SteamFolders.h"

#include "ScriptedPrompt.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace tavrix::steam {
namespace {

namespace fs = std::filesystem;

// A registry.vdf whose local-machine key holds InstallPath and whose user key holds Language.
std::string registryFile(std::string_view installPath, std::optional<std::string_view> language) {
    // A nullopt language leaves out the whole HKCU block, while an empty one writes "language" "".
    // The table expects both to give the same bare underscore suffix.
    std::string text = "\"Registry\"\n{\n\t\"HKLM\" { \"Software\" { \"Valve\" { \"Steam\" {\n"
                       "\t\t\"InstallPath\" \"" +
                       std::string(installPath) + "\"\n\t} } } }\n";
    if (language)
        text += "\t\"HKCU\" { \"Software\" { \"Valve\" { \"Steam\" {\n\t\t\"language\" \"" +
                std::string(*language) + "\"\n\t} } } }\n";
    return text + "}\n";
}

// Steam's tree below a temporary HOME and a program directory beside it.
struct SteamHome {
    SteamHome() {
        fs::create_directories(root.path() / "home");
        fs::create_directories(root.path() / "program");
        // HOME and the program folder are made canonical, so expected paths match the resolved
        // paths the session reports.
        home = fs::canonical(root.path() / "home").string();
        program = fs::canonical(root.path() / "program").string();
        // The only text is the one for missing Steam. The warned field checks for it.
        testing::writeFile(fs::path(program) / "language.ini",
                           "[ERROR]\nInitSteamPath=Steam is missing.\n");
    }

    // text with every "~" replaced by the temporary HOME.
    std::string expand(std::string_view text) const {
        std::string out;
        for (const char c : text)
            out += c == '~' ? home : std::string(1, c);
        return out;
    }

    void build(const std::vector<std::string>& folders, std::string_view registry,
               std::string_view settings) {
        for (const std::string& folder : folders)
            fs::create_directories(expand(folder));
        // An empty registry string writes no file, but settings.ini is always written, even when
        // empty.
        if (!registry.empty())
            testing::writeFile(fs::path(home) / ".steam/registry.vdf", expand(registry));
        testing::writeFile(fs::path(program) / "settings.ini", expand(settings));
    }

    app::Session start() {
        // The session reads the registry rooted at this HOME and shows its messages on this
        // prompt.
        return app::Session::start(prompt, platform::SteamRegistry(home), program);
    }

    testing::TempDir root;
    std::string home;
    std::string program;
    testing::ScriptedPrompt prompt;
};

struct SteamCase {
    std::string_view what;
    std::vector<std::string> folders; // created, "~" being HOME
    std::string registry;             // ~/.steam/registry.vdf; none when empty
    std::string settings;             // settings.ini of the program directory
    std::string account;              // chosen after start-up; empty keeps the first
    std::string steamAppsFolder;
    std::vector<std::string> accounts;
    std::vector<std::string> games;
    std::string gameFolder;
    // When true, the prompt must hold exactly the missing-Steam text; when false, no text at all.
    bool warned = false;
};

// The custom Steam folder is switched on but left empty. The table expects /SteamApps and no
// warning.
const std::string kCustomEmpty = "[DEBUG]\nUseCustomSteamDir=yes\nCustomSteamDir=\n";
const std::string kCs = "counter-strike source";
const std::string kDm = "half-life 2 deathmatch";
// With HOME added, this path is longer than 255 characters. The case expects it whole in the
// steamapps folder, so nothing cuts it short.
const std::string kLong = "~/" + std::string(150, 'a') + "/" + std::string(150, 'b');

// For example, German turns cstrike into cstrike_german. A trailing separator on InstallPath does
// not double the slash. Lower-case sourcemods becomes an account but SourceMods does not. A
// capitalised deathmatch folder is not offered as a game. kCs appears twice when it is also a mod,
// and the account's copy is picked. A custom folder wins over the registry.
const SteamCase kCases[] = {
    {"path without a trailing separator",
     {"~/Steam/SteamApps/alice/" + kCs},
     registryFile("~/Steam", "english"),
     "",
     "",
     "~/Steam/SteamApps",
     {"alice"},
     {kCs},
     "~/Steam/SteamApps/alice/" + kCs + "/cstrike"},
    {"path with a trailing separator",
     {"~/Steam/SteamApps/alice/" + kCs},
     registryFile("~/Steam/", "english"),
     "",
     "",
     "~/Steam/SteamApps",
     {"alice"},
     {kCs},
     "~/Steam/SteamApps/alice/" + kCs + "/cstrike"},
    {"german client",
     {"~/Steam/SteamApps/alice/" + kCs},
     registryFile("~/Steam", "german"),
     "",
     "",
     "~/Steam/SteamApps",
     {"alice"},
     {kCs},
     "~/Steam/SteamApps/alice/" + kCs + "/cstrike_german"},
    {"empty language",
     {"~/Steam/SteamApps/alice/" + kCs},
     registryFile("~/Steam", ""),
     "",
     "",
     "~/Steam/SteamApps",
     {"alice"},
     {kCs},
     "~/Steam/SteamApps/alice/" + kCs + "/cstrike_"},
    {"no language at all",
     {"~/Steam/SteamApps/alice/" + kDm},
     registryFile("~/Steam", std::nullopt),
     "",
     "",
     "~/Steam/SteamApps",
     {"alice"},
     {kDm},
     "~/Steam/SteamApps/alice/" + kDm + "/hl2mp_"},
    {"lower-case steamapps and sourcemods",
     {"~/Steam/steamapps/alice", "~/Steam/steamapps/sourcemods/mymod"},
     registryFile("~/Steam", "english"),
     "",
     "",
     "~/Steam/steamapps",
     {"alice", "sourcemods"},
     {"mymod"},
     "~/Steam/steamapps/sourcemods/mymod"},
    {"SourceMods is no account",
     {"~/Steam/SteamApps/alice", "~/Steam/SteamApps/SourceMods/mymod"},
     registryFile("~/Steam", "english"),
     "",
     "",
     "~/Steam/SteamApps",
     {"alice"},
     {"mymod"},
     "~/Steam/SteamApps/SourceMods/mymod"},
    {"deathmatch with capital initials",
     {"~/Steam/SteamApps/alice/Half-Life 2 Deathmatch"},
     registryFile("~/Steam", "english"),
     "",
     "",
     "~/Steam/SteamApps",
     {"alice"},
     {},
     ""},
    {"counter-strike source among the SourceMods",
     {"~/Steam/SteamApps/alice/" + kCs, "~/Steam/SteamApps/SourceMods/" + kCs},
     registryFile("~/Steam", "english"),
     "",
     "",
     "~/Steam/SteamApps",
     {"alice"},
     {kCs, kCs},
     "~/Steam/SteamApps/alice/" + kCs + "/cstrike"},
    {"another account refills the games",
     {"~/Steam/SteamApps/alice/" + kCs, "~/Steam/SteamApps/alice/" + kDm,
      "~/Steam/SteamApps/bob/" + kDm, "~/Steam/SteamApps/SourceMods/zmod"},
     registryFile("~/Steam", "english"),
     "",
     "bob",
     "~/Steam/SteamApps",
     {"alice", "bob"},
     {kDm, "zmod"},
     "~/Steam/SteamApps/bob/" + kDm + "/hl2mp"},
    {"Steam found by its folder",
     {"~/.local/share/Steam/steamapps/alice/" + kDm},
     "\"Registry\" { \"HKCU\" { \"Software\" { \"Valve\" { \"Steam\" { \"language\" \"english\" "
     "} } } } }",
     "",
     "",
     "~/.local/share/Steam/steamapps",
     {"alice"},
     {kDm},
     "~/.local/share/Steam/steamapps/alice/" + kDm + "/hl2mp"},
    {"InstallPath longer than 255 characters",
     {kLong + "/SteamApps/alice"},
     registryFile(kLong, "english"),
     "",
     "",
     kLong + "/SteamApps",
     {"alice"},
     {},
     ""},
    {"custom Steam folder",
     {"~/Custom/steamapps/carol", "~/Steam/SteamApps/alice"},
     registryFile("~/Steam", "english"),
     "[DEBUG]\nUseCustomSteamDir=yes\nCustomSteamDir=~/Custom/\n",
     "",
     "~/Custom/steamapps",
     {"carol"},
     {},
     ""},
    {"custom Steam folder left empty", {}, "", kCustomEmpty, "", "/SteamApps", {}, {}, ""},
    {"no Steam at all", {}, "", "", "", "/SteamApps", {}, {}, "", true},
};

TEST(Steam, StartUpFindsTheAccountsGamesAndTargetFolders) {
    for (const SteamCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // Every case gets its own HOME, so folders from one case never leak into the next.
        SteamHome tree; // a fresh HOME for every case
        tree.build(c.folders, c.registry, c.settings);
        app::Session session = tree.start();
        if (!c.account.empty()) {
            // ASSERT ends the whole test, not just this case, if an account cannot be chosen.
            ASSERT_TRUE(session.selectAccount(c.account));
        }

        EXPECT_EQ(session.steamAppsFolder(), tree.expand(c.steamAppsFolder));
        EXPECT_EQ(session.accounts(), c.accounts);
        // The expected account is the chosen one, or else the first listed, or else empty.
        EXPECT_EQ(session.selectedAccount(), !c.account.empty()   ? c.account
                                             : c.accounts.empty() ? ""
                                                                  : c.accounts.front());
        EXPECT_EQ(session.games(), c.games);
        EXPECT_EQ(session.selectedGame(), c.games.empty() ? "" : c.games.front());
        const TargetFolders folders = session.targetFolders();
        EXPECT_EQ(folders.gameFolder, tree.expand(c.gameFolder));
        // The logo folder is the game folder plus materials/vgui/logos, or empty when there is no
        // game folder.
        EXPECT_EQ(folders.logoFolder,
                  c.gameFolder.empty() ? "" : tree.expand(c.gameFolder) + "/materials/vgui/logos");
        EXPECT_EQ(tree.prompt.texts(), c.warned ? std::vector<std::string>{"Steam is missing."}
                                                : std::vector<std::string>{});
    }
}

TEST(Steam, WarnsWithTheProgramsNameAndAnExclamation) {
    SteamHome tree;
    tree.build({}, "", "");
    const app::Session session = tree.start();
    // Missing Steam shows exactly one message, with the program's caption and an exclamation icon.
    ASSERT_EQ(tree.prompt.shown().size(), 1u);
    EXPECT_EQ(tree.prompt.shown()[0].caption, "tavrix");
    EXPECT_EQ(tree.prompt.shown()[0].icon, platform::MessageIcon::Exclamation);
    // The empty language still shows up, as nothing between "STEAM: " and the bracket.
    EXPECT_EQ(session.windowTitle(), "Tavrix v1.0  [STEAM: ]");
}

TEST(Steam, SelectingAGameOrAnUnknownNameChangesTheTargetsOnlyWhenListed) {
    SteamHome tree;
    tree.build({"~/Steam/SteamApps/alice/" + kCs, "~/Steam/SteamApps/SourceMods/mymod"},
               registryFile("~/Steam", "german"), "");
    app::Session session = tree.start();
    EXPECT_EQ(session.windowTitle(), "Tavrix v1.0  [STEAM: german]");
    // Selecting a name that differs only in case fails, for accounts and for games alike.
    EXPECT_FALSE(session.selectAccount("Alice")); // accounts compare exactly
    EXPECT_FALSE(session.selectGame("MyMod"));
    // The rejected selection leaves the first game selected.
    EXPECT_EQ(session.selectedGame(), kCs);
    ASSERT_TRUE(session.selectGame("mymod"));
    // A listed mod targets its folder below SourceMods itself, with no language suffix.
    EXPECT_EQ(session.targetFolders().gameFolder, tree.home + "/Steam/SteamApps/SourceMods/mymod");
}

TEST(Steam, LogoFolderIsAlwaysInLowerCase) {
    const SteamHome tree;
    const std::string game = tree.home + "/game";
    // The path is built even when no folder exists on disk.
    EXPECT_EQ(logoFolder(game), game + "/materials/vgui/logos");
    fs::create_directories(game + "/Materials/VGUI/Logos");
    fs::create_directories(game + "/materials/VGUI/logos");
    // Mixed-case folders already on disk do not change the lower-case result.
    EXPECT_EQ(logoFolder(game), game + "/materials/vgui/logos");
    EXPECT_EQ(logoFolder(""), "");
}

} // namespace
} // namespace tavrix::steam

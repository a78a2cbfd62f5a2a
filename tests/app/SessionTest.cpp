/*
 * Builds a fake Steam installation below a temporary HOME and checks what Session::start finds in
 * it: the steamapps folder, accounts, games, libraries, Steam's language and the folders sprays go
 * to. SteamHome writes the tree and starts a Session with HOME pointing at it. The SteamCase table
 * drives most checks, and the other tests cover spray settings, the warning box, selection rules,
 * the settings remembered between starts, the installed layout and start failures.
 */
#include "app/core/Session.h"
#include "steam/SteamFolders.h"
#include "steam/SteamRegistry.h"

#include "ScriptedPrompt.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

namespace tavrix::app {
namespace {

namespace fs = std::filesystem;

// A registry.vdf whose local-machine key holds InstallPath and whose user key holds Language.
std::string registryFile(std::string_view installPath, std::optional<std::string_view> language) {
    // Builds registry.vdf text. InstallPath is written as given, so a trailing separator or a very
    // long path reaches Session unchanged.
    std::string text = "\"Registry\"\n{\n\t\"HKLM\" { \"Software\" { \"Valve\" { \"Steam\" {\n"
                       "\t\t\"InstallPath\" \"" +
                       std::string(installPath) + "\"\n\t} } } }\n";
    // The user key is left out only when no language is given; an empty string still writes the
    // key, which the "empty language" case turns into a "cstrike_" folder.
    if (language)
        text += "\t\"HKCU\" { \"Software\" { \"Valve\" { \"Steam\" {\n\t\t\"language\" \"" +
                std::string(*language) + "\"\n\t} } } }\n";
    // Closes the outer Registry block opened on the first line.
    return text + "}\n";
}

// Steam on Linux writes only the user's language; its folder is found where it is installed.
const std::string kEnglishUser =
    "\"Registry\" { \"HKCU\" { \"Software\" { \"Valve\" { \"Steam\" { \"language\" \"english\" "
    "} } } } }";

// A file to write, with "~" in both path and text standing for HOME.
struct File {
    std::string path; // "~" being HOME
    std::string text;
};

// A directory symlink made at path and pointing at target, both written with "~".
struct Link {
    std::string path;
    std::string target;
};

// Steam's tree below a temporary HOME and a program directory beside it.
struct SteamHome {
    // Canonical paths give HOME and the program directory in the absolute, link-free form that
    // every expected path in the cases is built from.
    SteamHome() {
        fs::create_directories(root.path() / "home");
        fs::create_directories(root.path() / "program");
        home = fs::canonical(root.path() / "home").string();
        program = fs::canonical(root.path() / "program").string();
        // The language file holds only the text of the missing-Steam warning, which the warned
        // case and the prompt checks expect word for word.
        testing::writeFile(fs::path(program) / "language.ini",
                           "[ERROR]\nInitSteamPath=Steam is missing.\n");
    }

    // text with every "~" replaced by the temporary HOME.
    std::string expand(std::string_view text) const {
        // Every "~" is replaced, not only a leading one, so "~" inside registry or manifest text
        // also becomes the temporary HOME; for example "~/Steam" becomes home + "/Steam".
        std::string out;
        for (const char c : text)
            out += c == '~' ? home : std::string(1, c);
        return out;
    }

    // Expands each entry, keeping the order.
    std::vector<std::string> expand(const std::vector<std::string>& texts) const {
        std::vector<std::string> out;
        for (const std::string& text : texts)
            out.push_back(expand(text));
        return out;
    }

    // Makes the case's folders, then the registry and settings files.
    void build(const std::vector<std::string>& folders, std::string_view registry,
               std::string_view settings) {
        for (const std::string& folder : folders)
            fs::create_directories(expand(folder));
        // An empty registry text writes no registry.vdf at all, which is how "no Steam at all" and
        // the Flatpak and Debian cases leave ~/.steam without one.
        if (!registry.empty())
            testing::writeFile(fs::path(home) / ".steam/registry.vdf", expand(registry));
        // settings.ini is written even when empty, so the program directory always holds one.
        testing::writeFile(fs::path(program) / "settings.ini", expand(settings));
    }

    // Writes the extra files and then the links, so a link can point at folders that build or
    // earlier files made.
    void add(const std::vector<File>& files, const std::vector<Link>& links) {
        for (const File& file : files)
            testing::writeFile(expand(file.path), expand(file.text));
        for (const Link& link : links) {
            // The link's parent folder is made first, since the symlink itself is created in it.
            fs::create_directories(fs::path(expand(link.path)).parent_path());
            fs::create_directory_symlink(expand(link.target), expand(link.path));
        }
    }

    // Starts a Session on this tree with the program directory as a portable installation.
    Session start() {
        // HOME points at the temporary tree while Session starts, so the user's real Steam is
        // never read.
        const testing::ScopedEnv homeVariable("HOME", home);
        // The optional is dereferenced directly: every caller of start() expects the start to
        // succeed.
        return *Session::start(prompt, steam::SteamRegistry::forCurrentUser(),
                               platform::Installation::portableAt(program));
    }

    // Owns the temporary folder holding both home and program.
    testing::TempDir root;
    std::string home;
    std::string program;
    // Records each message box Session shows, for the warning checks.
    testing::ScriptedPrompt prompt;
};

// One fake Steam tree and what Session should find in it. The early cases fill the fields up to
// warned in order; the later ones use designated initialisers.
struct SteamCase {
    std::string_view what = {};
    std::vector<std::string> folders = {}; // created, "~" being HOME
    std::string registry = {};             // ~/.steam/registry.vdf; none when empty
    std::string settings = {};             // settings.ini of the program directory
    std::string account = {};              // chosen after start-up; empty keeps the first
    // Expected steamapps folder, written with "~".
    std::string steamAppsFolder = {};
    // Expected account names, in the order Session lists them.
    std::vector<std::string> accounts = {};
    // Expected game names, in the order Session lists them; the first is the default selection.
    std::vector<std::string> games = {};
    // Expected game folder of the selected game; empty when none is found.
    std::string gameFolder = {};
    // True when the single "Steam is missing." warning is expected.
    bool warned = false;
    // Steam as it is today:
    std::vector<File> files = {};
    std::vector<Link> links = {};
    std::string game = {}; // chosen after the account; empty keeps the first
    // Checked only when set.
    std::optional<std::vector<std::string>> libraries = {};
    std::string logoFolder = {}; // empty: gameFolder + "/materials/vgui/logos"
    // Expected Steam language; checked only when set.
    std::optional<std::string> language = {};
};

// Custom Steam folder switched on but left empty, so the expected steamapps folder is "/SteamApps"
// with nothing before it.
const std::string kCustomEmpty = "[DEBUG]\nUseCustomSteamDir=yes\nCustomSteamDir=\n";
const std::string kCs = "counter-strike source";
const std::string kDm = "half-life 2 deathmatch";
// The path is 2 + 150 + 1 + 150 = 303 characters even before "~" expands, well past 255.
const std::string kLong = "~/" + std::string(150, 'a') + "/" + std::string(150, 'b');

// Steam as it is installed today, with two more libraries.
const std::string kSteam = "~/.local/share/Steam";
// Today's lower-case steamapps folder.
const std::string kApps = kSteam + "/steamapps";
const std::string kLibrary = "~/Games/Library";  // in libraryfolders.vdf's current format
const std::string kDisk = "~/Disk/SteamLibrary"; // in its format before 2021, also by a link

// The manifest Steam writes in a library's steamapps folder for a game (4: fully installed).
File manifest(const std::string& steamApps, int appId, const std::string& name,
              const std::string& installDir, const std::string& stateFlags = "4") {
    // The app id goes into both the file name and the appid field.
    const std::string id = std::to_string(appId);
    // Writes the fields as tab-separated quoted pairs, with a fixed SizeOnDisk.
    return {steamApps + "/appmanifest_" + id + ".acf",
            "\"AppState\"\n{\n\t\"appid\"\t\t\"" + id + "\"\n\t\"name\"\t\t\"" + name +
                "\"\n\t\"StateFlags\"\t\t\"" + stateFlags + "\"\n\t\"installdir\"\t\t\"" +
                installDir + "\"\n\t\"SizeOnDisk\"\t\t\"1024\"\n}\n"};
}

// config/loginusers.vdf of the Steam folder with one block per player.
File loginUsers(const std::string& steam, const std::vector<std::string>& accounts) {
    // Accounts keep the given order and duplicates, so one test can list the same name twice or an
    // empty one.
    std::string text = "\"users\"\n{\n";
    // Each block gets the next id up from a fixed start, one per listed account.
    std::uint64_t id = 76561198000000000;
    for (const std::string& account : accounts)
        text += "\t\"" + std::to_string(id++) + "\"\n\t{\n\t\t\"AccountName\"\t\t\"" + account +
                "\"\n\t\t\"PersonaName\"\t\t\"" + account + "!\"\n\t}\n";
    return {steam + "/config/loginusers.vdf", text + "}\n"};
}

// Beside the game folders stand Steam's own folders (compatdata, downloading, music, shadercache,
// temp, workshop), which the case expects not to count as accounts; sourcemods/zmod adds the
// "zmod" game.
const std::vector<std::string> kTodayFolders{kApps + "/common/Team Fortress 2/tf",
                                             kApps + "/common/Counter-Strike Source/cstrike",
                                             kApps + "/compatdata/440/pfx",
                                             kApps + "/downloading",
                                             kApps + "/music",
                                             kApps + "/shadercache/440",
                                             kApps + "/sourcemods/zmod",
                                             kApps + "/temp",
                                             kApps + "/workshop/content",
                                             kLibrary + "/steamapps/common/GarrysMod/garrysmod",
                                             kLibrary +
                                                 "/steamapps/common/Half-Life 2 Deathmatch/hl2mp",
                                             kDisk + "/SteamApps/common/Left 4 Dead 2/left4dead2"};

// The new-format file lists kSteam, kLibrary and a missing "~/Gone"; the old-format file lists a
// link to kDisk, kLibrary with a trailing slash, and kDisk itself. The expected libraries are
// {kSteam, kLibrary, kDisk}: the missing folder drops out, and neither the slash nor the link
// gives a duplicate.
const std::vector<File> kTodayFiles{
    {kApps + "/libraryfolders.vdf",
     "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + kSteam +
         "\"\n\t\t\"apps\" { \"440\" \"1\" }\n\t}\n\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" + kLibrary +
         "\"\n\t}\n\t\"2\" { \"path\" \"~/Gone\" }\n}\n"},
    {kSteam + "/config/libraryfolders.vdf",
     "\"LibraryFolders\"\n{"
     "\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n\t\"ContentStatsID\"\t\t\"-1\"\n"
     "\t\"1\"\t\t\"~/library-link\"\n\t\"2\"\t\t\"" +
         kLibrary + "/\"\n\t\"3\"\t\t\"" + kDisk + "\"\n}\n"},
    loginUsers(kSteam, {"bob", "alice"}),
    manifest(kApps, 440, "Team Fortress 2", "Team Fortress 2"),
    manifest(kApps, 240, "Counter-Strike: Source", "Counter-Strike Source", "1030"),
    manifest(kLibrary + "/steamapps", 4000, "Garry's Mod", "GarrysMod"),
    manifest(kLibrary + "/steamapps", 320, "Half-Life 2: Deathmatch", "Half-Life 2 Deathmatch"),
    manifest(kDisk + "/SteamApps", 550, "Left 4 Dead 2", "Left 4 Dead 2")};

// ~/library-link resolves to kDisk, the same library the old format also lists directly.
const std::vector<Link> kTodayLinks{{"~/library-link", kDisk}};

// Listed alphabetically by manifest name, with the SourceMods folder name last, although the
// manifests are written in another order.
const std::vector<std::string> kTodayGames{"Counter-Strike: Source",  "Garry's Mod",
                                           "Half-Life 2: Deathmatch", "Left 4 Dead 2",
                                           "Team Fortress 2",         "zmod"};
const std::string kFlatpak = "~/.var/app/com.valvesoftware.Steam/.local/share/Steam";
const std::string kDebian = "~/.steam/debian-installation";

// Positional cases follow registry-era layouts: account folders under SteamApps, game folders
// named in lower case, and a suffix from the language, as "cstrike_german" or "hl2mp_" without
// one. A SourceMods game keeps its own folder. The later cases follow manifests in libraries:
// "Counter-Strike: Source" resolves to common/Counter-Strike Source/cstrike, Left 4 Dead 2 logos
// go to logos/custom, and a game found in two libraries counts from the first.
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
     {"alice"},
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

    {.what = "today's layout: libraries in both formats, one through a link, five games",
     .folders = kTodayFolders,
     .registry = kEnglishUser,
     .steamAppsFolder = kApps,
     .accounts = {"alice", "bob"},
     .games = kTodayGames,
     .gameFolder = kApps + "/common/Counter-Strike Source/cstrike",
     .files = kTodayFiles,
     .links = kTodayLinks,
     .libraries = std::vector<std::string>{kSteam, kLibrary, kDisk}},
    {.what = "Left 4 Dead 2 keeps its sprays in its custom folder",
     .folders = kTodayFolders,
     .registry = kEnglishUser,
     .account = "bob",
     .steamAppsFolder = kApps,
     .accounts = {"alice", "bob"},
     .games = kTodayGames,
     .gameFolder = kDisk + "/SteamApps/common/Left 4 Dead 2/left4dead2",
     .files = kTodayFiles,
     .links = kTodayLinks,
     .game = "Left 4 Dead 2",
     .logoFolder =
         kDisk + "/SteamApps/common/Left 4 Dead 2/left4dead2/materials/vgui/logos/custom"},
    {.what = "manifests that offer no game",
     .folders = {kApps + "/common/Team Fortress 2/tf", kSteam + "/x/cstrike",
                 kApps + "/common/synergy", kApps + "/common/GarrysMod/garrysmod",
                 kApps + "/common/Counter-Strike Global Offensive/csgo", "~/elsewhere/fof",
                 kApps + "/common/Left 4 Dead 2/left4dead2"},
     .registry = kEnglishUser,
     .steamAppsFolder = kApps,
     .games = {"Left 4 Dead 2"},
     .gameFolder = kApps + "/common/Left 4 Dead 2/left4dead2",
     .files = {manifest(kApps, 440, "Team Fortress 2", "Team Fortress 2", "1026"),
               manifest(kApps, 240, "Counter-Strike: Source", "../../x"),
               manifest(kApps, 265630, "Fistful of Frags", "~/elsewhere"),
               manifest(kApps, 17520, "Synergy", ""),
               manifest(kApps, 300, "Day of Defeat: Source", "Day of Defeat Source"),
               manifest(kApps, 730, "Counter-Strike 2", "Counter-Strike Global Offensive"),
               {kApps + "/appmanifest_4000.acf",
                "\"AppState\" { \"name\" \"Garry's Mod\" \"StateFlags\" \"4\" \"installdir\" "
                "\"GarrysMod\""},
               manifest(kApps, 550, "Left 4 Dead 2", "Left 4 Dead 2")},
     .libraries = std::vector<std::string>{kSteam},
     .logoFolder = kApps + "/common/Left 4 Dead 2/left4dead2/materials/vgui/logos/custom"},
    {.what = "a library from config.vdf; a game in two libraries counts from the first",
     .folders = {kApps + "/common/Team Fortress 2/tf",
                 kLibrary + "/steamapps/common/Team Fortress 2 Copy/tf"},
     .registry = kEnglishUser,
     .steamAppsFolder = kApps,
     .games = {"Team Fortress 2"},
     .gameFolder = kApps + "/common/Team Fortress 2/tf",
     .files = {{kSteam + "/config/config.vdf",
                "\"InstallConfigStore\" { \"Software\" { \"valve\" { \"Steam\" {\n"
                "\"BaseInstallFolder_1\" \"" +
                    kLibrary + "\"\n\"BaseInstallFolder_2\" \"relative/Library\"\n} } } }\n"},
               manifest(kApps, 440, "Team Fortress 2", "Team Fortress 2"),
               manifest(kLibrary + "/steamapps", 440, "Team Fortress 2", "Team Fortress 2 Copy")},
     .libraries = std::vector<std::string>{kSteam, kLibrary}},
    {.what = "broken library files count as absent",
     .folders = {kApps + "/common/Team Fortress 2/tf",
                 kLibrary + "/steamapps/common/GarrysMod/garrysmod"},
     .registry = kEnglishUser,
     .steamAppsFolder = kApps,
     .games = {"Team Fortress 2"},
     .gameFolder = kApps + "/common/Team Fortress 2/tf",
     .files = {{kApps + "/libraryfolders.vdf",
                "\"libraryfolders\" { \"1\" { \"path\" \"" + kLibrary + "\" }"},
               {kSteam + "/config/libraryfolders.vdf", "\"libraryfolders\" { \"1\" \"" + kLibrary},
               {kSteam + "/config/config.vdf",
                "\"InstallConfigStore\" { \"Software\" { \"Valve\" { \"Steam\" { "
                "\"BaseInstallFolder_1\" } } } }"},
               manifest(kApps, 440, "Team Fortress 2", "Team Fortress 2"),
               manifest(kLibrary + "/steamapps", 4000, "Garry's Mod", "GarrysMod")},
     .libraries = std::vector<std::string>{kSteam}},
    {.what = "Flatpak's Steam with the registry file of its sandbox",
     .folders = {kFlatpak + "/steamapps/common/Team Fortress 2/tf"},
     .steamAppsFolder = kFlatpak + "/steamapps",
     .games = {"Team Fortress 2"},
     .gameFolder = kFlatpak + "/steamapps/common/Team Fortress 2/tf",
     .files = {{"~/.var/app/com.valvesoftware.Steam/.steam/registry.vdf",
                registryFile(kFlatpak, "german")},
               manifest(kFlatpak + "/steamapps", 440, "Team Fortress 2", "Team Fortress 2")},
     .libraries = std::vector<std::string>{kFlatpak},
     .language = "german"},
    {.what = "Debian's Steam package",
     .folders = {kDebian + "/steamapps/common/Team Fortress 2/tf"},
     .steamAppsFolder = kDebian + "/steamapps",
     .games = {"Team Fortress 2"},
     .gameFolder = kDebian + "/steamapps/common/Team Fortress 2/tf",
     .files = {manifest(kDebian + "/steamapps", 440, "Team Fortress 2", "Team Fortress 2")},
     .libraries = std::vector<std::string>{kDebian},
     .language = ""},
    {.what = "Steam's own folders are no accounts; the players are, without games of their own",
     .folders = {kApps + "/common", kApps + "/Workshop", kApps + "/SOURCEMODS/" + kCs},
     .registry = kEnglishUser,
     .steamAppsFolder = kApps,
     .accounts = {"alice"},
     .games = {kCs},
     .gameFolder = kApps + "/SOURCEMODS/" + kCs,
     .files = {loginUsers(kSteam, {"alice", "alice", ""})}},
    {.what = "account folders come before the players",
     .folders = {kApps + "/carol/" + kDm, kApps + "/common"},
     .registry = kEnglishUser,
     .steamAppsFolder = kApps,
     .accounts = {"carol"},
     .games = {kDm},
     .gameFolder = kApps + "/carol/" + kDm + "/hl2mp",
     .files = {loginUsers(kSteam, {"alice"})}},
};

TEST(Session, StartUpFindsTheAccountsGamesAndTargetFolders) {
    for (const SteamCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // A fresh tree per case, so no file from one case reaches the next.
        SteamHome tree; // a fresh HOME for every case
        // Folders, registry and settings are written before the extra files and links.
        tree.build(c.folders, c.registry, c.settings);
        tree.add(c.files, c.links);
        Session session = tree.start();
        // The account is chosen before the game, since choosing an account refills the game list.
        if (!c.account.empty()) {
            ASSERT_TRUE(session.selectAccount(c.account));
        }
        if (!c.game.empty()) {
            ASSERT_TRUE(session.selectGame(c.game));
        }

        EXPECT_EQ(session.steamAppsFolder(), tree.expand(c.steamAppsFolder));
        EXPECT_EQ(session.accounts(), c.accounts);
        // With nothing chosen, the first listed account is expected, or an empty name when there
        // are none.
        EXPECT_EQ(session.selectedAccount(), !c.account.empty()   ? c.account
                                             : c.accounts.empty() ? ""
                                                                  : c.accounts.front());
        EXPECT_EQ(session.games(), c.games);
        // The same rule as for the account: chosen game, else the first listed, else empty.
        EXPECT_EQ(session.selectedGame(), !c.game.empty()   ? c.game
                                          : c.games.empty() ? ""
                                                            : c.games.front());
        const steam::TargetFolders folders = session.targetFolders();
        EXPECT_EQ(folders.gameFolder, tree.expand(c.gameFolder));
        // Without its own logo folder a case expects gameFolder + "/materials/vgui/logos", and
        // nothing when no game folder is found.
        EXPECT_EQ(folders.logoFolder, !c.logoFolder.empty() ? tree.expand(c.logoFolder)
                                      : c.gameFolder.empty()
                                          ? ""
                                          : tree.expand(c.gameFolder) + "/materials/vgui/logos");
        if (c.libraries) {
            EXPECT_EQ(session.libraries(), tree.expand(*c.libraries));
        }
        if (c.language) {
            EXPECT_EQ(session.steamLanguage(), *c.language);
        }
        // Exactly one warning when warned, otherwise no message at all.
        EXPECT_EQ(tree.prompt.texts(), c.warned ? std::vector<std::string>{"Steam is missing."}
                                                : std::vector<std::string>{});
    }
}

// Each game's setting that shows sprays and its limit; a SourceMods entry has no known setting
// and today's limit.
TEST(Session, KnowsEachGamesSpraySettingAndLimit) {
    SteamHome tree;
    // Today's layout with an empty settings.ini.
    tree.build(kTodayFolders, kEnglishUser, "");
    tree.add(kTodayFiles, kTodayLinks);
    Session session = tree.start();
    // Garry's Mod is the only game whose setting differs; zmod, from SourceMods, has none.
    const std::map<std::string, std::string> settings{
        {"Counter-Strike: Source", "cl_spraydisable 0"},
        {"Garry's Mod", "cl_playerspraydisable 0"},
        {"Half-Life 2: Deathmatch", "cl_spraydisable 0"},
        {"Left 4 Dead 2", "cl_spraydisable 0"},
        {"Team Fortress 2", "cl_spraydisable 0"},
        {"zmod", ""}};
    for (const std::string& game : kTodayGames) {
        ASSERT_TRUE(session.selectGame(game));
        EXPECT_EQ(session.selectedSpraySetting(), settings.at(game)) << game;
        // The same limit is expected for every game, zmod included.
        EXPECT_EQ(session.selectedGameLimit(), 524288) << game;
    }
}

TEST(Session, WarnsWithTheProgramsNameAndAnExclamation) {
    SteamHome tree;
    // No folders, no registry and empty settings: no Steam to find.
    tree.build({}, "", "");
    const Session session = tree.start();
    // Exactly one message box for the missing Steam.
    ASSERT_EQ(tree.prompt.shown().size(), 1u);
    EXPECT_EQ(tree.prompt.shown()[0].caption, "tavrix");
    EXPECT_EQ(tree.prompt.shown()[0].icon, platform::MessageIcon::Exclamation);
    // With no language found, nothing follows "STEAM: " in the title.
    EXPECT_EQ(session.windowTitle(), "Tavrix v1.0  [STEAM: ]");
}

TEST(Session, SelectingAGameOrAnUnknownNameChangesTheTargetsOnlyWhenListed) {
    SteamHome tree;
    // A German client, so the title and the Counter-Strike folder carry "german".
    tree.build({"~/Steam/SteamApps/alice/" + kCs, "~/Steam/SteamApps/SourceMods/mymod"},
               registryFile("~/Steam", "german"), "");
    Session session = tree.start();
    EXPECT_EQ(session.windowTitle(), "Tavrix v1.0  [STEAM: german]");
    // "Alice" differs from "alice" only in case and is still refused.
    EXPECT_FALSE(session.selectAccount("Alice")); // accounts compare exactly
    // Game names compare exactly too: "MyMod" does not select "mymod".
    EXPECT_FALSE(session.selectGame("MyMod"));
    // A refused selection keeps the game already selected.
    EXPECT_EQ(session.selectedGame(), kCs);
    ASSERT_TRUE(session.selectGame("mymod"));
    // A SourceMods game targets its own folder, with no game folder name or language suffix added.
    EXPECT_EQ(session.targetFolders().gameFolder, tree.home + "/Steam/SteamApps/SourceMods/mymod");
}

// The last account and game come back at the next start while they are still there; the rest of
// settings.ini stays as the player wrote it.
TEST(Session, StartsWithTheRememberedAccountAndGame) {
    SteamHome tree;
    // settings.ini starts with a comment line and a DEBUG section that remembering must keep.
    tree.build({"~/Steam/SteamApps/alice/" + kCs, "~/Steam/SteamApps/bob/" + kCs,
                "~/Steam/SteamApps/SourceMods/mymod"},
               registryFile("~/Steam", "english"), "; mine\n[DEBUG]\nUseCustomSteamDir=no\n");
    {
        // The first Session lives only in this block; the later starts read what it remembered.
        Session first = tree.start();
        EXPECT_EQ(first.selectedAccount(), "alice");
        ASSERT_TRUE(first.selectAccount("bob"));
        ASSERT_TRUE(first.selectGame("mymod"));
        // The fields go in as account, game, add folder, a fit choice and format; failed() reports
        // a write that did not succeed.
        ASSERT_FALSE(
            first.remember({"bob", "mymod", "/home/bob/Pictures", "fit", "sharp"}).failed());
    }
    const Session second = tree.start();
    EXPECT_EQ(second.selectedAccount(), "bob");
    EXPECT_EQ(second.selectedGame(), "mymod");
    EXPECT_EQ(second.remembered().addFolder, "/home/bob/Pictures");
    EXPECT_EQ(second.remembered().format, "sharp");
    // rfind at position 0 is a prefix test: the player's lines come first, unchanged, and the
    // REMEMBERED section follows them.
    EXPECT_EQ(testing::readFile(fs::path(tree.program) / "settings.ini")
                  .rfind("; mine\n[DEBUG]\nUseCustomSteamDir=no\n[REMEMBERED]\n", 0),
              0u);

    // Gone since: the first account and game, as without a memory.
    fs::remove_all(tree.home + "/Steam/SteamApps/bob");
    // Removing bob's folder and mymod takes both remembered choices out of the tree.
    fs::remove_all(tree.home + "/Steam/SteamApps/SourceMods/mymod");
    // A remembered account or game no longer found gives way to the first listed, as on a first
    // start.
    const Session third = tree.start();
    EXPECT_EQ(third.selectedAccount(), "alice");
    EXPECT_EQ(third.selectedGame(), kCs);
}

// Installed, the program works from the player's own folder, made in Steam's language; the
// compiler is the installation's.
TEST(Session, InstalledItStartsInThePlayersOwnFolder) {
    SteamHome tree;
    // An installed layout under program/usr: defaults in share/tavrix and a German language file
    // in its languages folder.
    const fs::path prefix = fs::path(tree.program) / "usr";
    testing::writeFile(prefix / "share/tavrix/settings.ini", "[DEBUG]\n");
    testing::writeFile(prefix / "share/tavrix/language.ini", "[ERROR]\n");
    testing::writeFile(prefix / "share/tavrix/languages/german.ini",
                       "[STATUS]\nSpraysDone=Fertig.\n");
    tree.build({"~/Steam/SteamApps/alice/" + kCs}, registryFile("~/Steam", "german"), "");
    const testing::ScopedEnv homeVariable("HOME", tree.home);
    // An empty XDG_DATA_HOME leaves the player's folder at ~/.local/share/tavrix, as the test
    // expects.
    const testing::ScopedEnv data("XDG_DATA_HOME", "");
    const std::optional<Session> session =
        Session::start(tree.prompt, steam::SteamRegistry::forCurrentUser(),
                       platform::installationOf((prefix / "bin/tavrix").string()));
    ASSERT_TRUE(session.has_value());
    const std::string own = tree.home + "/.local/share/tavrix";
    EXPECT_EQ(session->programDirectory(), own);
    EXPECT_EQ(session->languageReader().path(), own + "/language.ini");
    // Steam's German language picks languages/german.ini, whose text becomes the player's
    // language.ini.
    EXPECT_EQ(testing::readFile(own + "/language.ini"), "[STATUS]\nSpraysDone=Fertig.\n");
    // The compiler comes from the prefix's libexec folder, not from the player's folder.
    EXPECT_EQ(session->compilerPath(), (prefix / "libexec/tavrix/vtex").string());
    // A successful installed start shows no message.
    EXPECT_TRUE(tree.prompt.shown().empty());
}

// What the program directory cannot be is an error box before anything else, and no start.
TEST(Session, AProgramDirectoryThatCannotBeHadStopsTheStart) {
    SteamHome tree;
    // A relative custom program directory, "gone", which does not exist.
    testing::writeFile(fs::path(tree.program) / "settings.ini",
                       "[DEBUG]\nUseCustomTavrixDir=yes\nCustomTavrixDir=gone\n");
    testing::writeFile(fs::path(tree.program) / "language.ini",
                       "[ERROR]\nCustomDirMissing=No %1.\n");
    const testing::ScopedEnv homeVariable("HOME", tree.home);
    // The start is refused: an empty optional.
    EXPECT_FALSE(Session::start(tree.prompt, steam::SteamRegistry::forCurrentUser(),
                                platform::Installation::portableAt(tree.program)));

    // Installed without defaults: the player's folder cannot be made.
    const testing::ScopedEnv data("XDG_DATA_HOME", tree.home + "/data");
    EXPECT_FALSE(Session::start(tree.prompt, steam::SteamRegistry::forCurrentUser(),
                                platform::installationOf(tree.program + "/nowhere/bin/tavrix")));
    // One error box for each refused start.
    ASSERT_EQ(tree.prompt.shown().size(), 2u);
    // The relative name was resolved against the program directory: "No " + program + "/gone.".
    EXPECT_EQ(tree.prompt.shown()[0].text, "No " + tree.program + "/gone.");
    EXPECT_EQ(tree.prompt.shown()[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(tree.prompt.shown()[1].icon, platform::MessageIcon::Error);
    // The second error names the defaults file it looked for.
    EXPECT_NE(tree.prompt.shown()[1].text.find("/nowhere/share/tavrix/settings.ini"),
              std::string::npos)
        << tree.prompt.shown()[1].text;
    // A refused start leaves no half-made player's folder behind.
    EXPECT_FALSE(fs::exists(tree.home + "/data/tavrix"));
}

} // namespace
} // namespace tavrix::app

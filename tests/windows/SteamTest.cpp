// A Steam of 2008 found through the Windows registry: its per-account games and its SourceMods,
// and the folders their sprays go to, as Windows paths.
#include "platform/Paths.h"
#include "platform/WindowsRegistry.h"
#include "platform/WindowsText.h"
#include "steam/SteamFolders.h"
#include "steam/SteamListing.h"
#include "steam/SteamLocation.h"

#include "WindowsTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <windows.h>

namespace tavrix::steam {
namespace {

// Steam's own key in the 32-bit view, as its installer leaves it; taken back afterwards.
class RegisteredSteam {
public:
    // Creates or opens Steam's real local-machine key in the 32-bit view and sets InstallPath
    // there; the return codes are not checked.
    explicit RegisteredSteam(const std::string& folder) {
        ::RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Valve\\Steam", 0, nullptr, 0,
                          KEY_ALL_ACCESS | KEY_WOW64_32KEY, nullptr, &key_, nullptr);
        const std::wstring wide = platform::toWide(folder);
        ::RegSetValueExW(key_, L"InstallPath", 0, REG_SZ,
                         reinterpret_cast<const BYTE*>(wide.c_str()),
                         static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
    }
    // Deletes only the InstallPath value and leaves the key itself in place.
    ~RegisteredSteam() {
        ::RegDeleteValueW(key_, L"InstallPath");
        ::RegCloseKey(key_);
    }
    RegisteredSteam(const RegisteredSteam&) = delete;
    RegisteredSteam& operator=(const RegisteredSteam&) = delete;

private:
    // Stays null unless RegCreateKeyExW fills it; copying is deleted so that only one object
    // closes the handle.
    HKEY key_ = nullptr;
};

void makeFolders(const std::string& path) {
    // Goes through toWide so that UTF-8 names reach the filesystem intact; create_directories also
    // makes every missing parent and throws on failure.
    std::filesystem::create_directories(platform::toWide(path));
}

// The folders are created with gordon before alyx, but the accounts are expected in alphabetical
// order. Neither SourceMods nor common may be listed as an account.
TEST(WindowsSteam, AccountsGamesAndLogoFoldersFromTheRegistry) {
    testing::WindowsTempDir dir;
    const std::string steam = dir.file("Steam");
    makeFolders(steam + "\\SteamApps\\gordon\\counter-strike source\\cstrike");
    makeFolders(steam + "\\SteamApps\\gordon\\half-life 2 deathmatch\\hl2mp");
    makeFolders(steam + "\\SteamApps\\alyx\\counter-strike source\\cstrike");
    makeFolders(steam + "\\SteamApps\\SourceMods\\mymod");
    makeFolders(steam + "\\SteamApps\\common");
    const RegisteredSteam registered(steam);

    const std::optional<std::string> found = registeredSteamPath(platform::WindowsRegistry());
    // The registered path must come back exactly as written, with its backslashes.
    ASSERT_EQ(found, steam);
    const std::string apps = steamAppsFolder(*found);
    EXPECT_EQ(apps, steam + "/SteamApps");
    EXPECT_EQ(listAccounts(apps), (std::vector<std::string>{"alyx", "gordon"}));
    // gordon's games are his two account folders plus the SourceMods entry mymod; alyx's games do
    // not appear.
    const GameList games = listGames(apps, "gordon", {});
    EXPECT_EQ(games.games, (std::vector<std::string>{"counter-strike source",
                                                     "half-life 2 deathmatch", "mymod"}));
    const GameMapping mapping{apps, "english", games.sourceModsList, {}};
    const TargetFolders css = targetFolders(mapping, "gordon", "counter-strike source");
    EXPECT_EQ(css.gameFolder, apps + "/gordon/counter-strike source/cstrike");
    EXPECT_EQ(css.logoFolder, css.gameFolder + "/materials/vgui/logos");
    // The returned path mixes "/" and "\" separators, and it must still name a real folder when
    // converted with toWide.
    EXPECT_TRUE(std::filesystem::is_directory(platform::toWide(css.gameFolder)));
    const TargetFolders mod = targetFolders(mapping, "gordon", "mymod");
    // A SourceMods game maps to the shared SourceMods folder, not to a folder under the account.
    EXPECT_EQ(mod.gameFolder, apps + "/SourceMods/mymod");
}

} // namespace
} // namespace tavrix::steam

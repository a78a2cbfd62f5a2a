#include "steam/SteamFolders.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace tavrix::steam {
namespace {

namespace fs = std::filesystem;

// Every kind of game the box offers is mapped beside a logo folder of another case on disk, as
// Windows tools leave it. The games on Linux find nothing below VGUI, so that folder is never
// picked, however the mapping finds its folders.
TEST(SteamFolders, TheLogoFolderOfEveryGameIsLowerCaseBesideFoldersOfAnotherCase) {
    const testing::TempDir dir;
    const std::string apps = steamAppsFolder(dir.str());
    const std::string deathmatch = apps + "/alice/half-life 2 deathmatch/hl2mp";
    const std::string mod = apps + "/SourceMods/mymod";
    const std::string tf = apps + "/common/Team Fortress 2/tf";
    for (const std::string& game : {deathmatch, mod, tf})
        fs::create_directories(game + "/Materials/VGUI/Logos");
    testing::writeFile(apps + "/appmanifest_440.acf",
                       "\"AppState\" { \"name\" \"Team Fortress 2\" \"StateFlags\" \"4\" "
                       "\"installdir\" \"Team Fortress 2\" }");
    const std::vector<std::string> mods{"mymod"};
    const std::vector<std::string> libraries{dir.str()};
    const std::vector<InstalledGame> installed = findInstalledGames(libraries);
    const GameMapping mapping{apps, "english", mods, installed};

    const struct {
        std::string_view game;
        std::string gameFolder;
    } cases[] = {{kDeathmatchGame, deathmatch}, {"mymod", mod}, {"Team Fortress 2", tf}};
    for (const auto& c : cases) {
        const TargetFolders folders = targetFolders(mapping, "alice", c.game);
        EXPECT_EQ(folders.gameFolder, c.gameFolder) << c.game;
        EXPECT_EQ(folders.logoFolder, c.gameFolder + "/materials/vgui/logos") << c.game;
    }
    EXPECT_EQ(targetFolders(mapping, "alice", "half-life 3").logoFolder, "");
    EXPECT_EQ(logoFolder(""), "");
}

} // namespace
} // namespace tavrix::steam

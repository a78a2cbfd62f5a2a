#include "steam/SteamFolders.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tavrix::steam {
namespace {

namespace fs = std::filesystem;

TEST(SteamFolders, LogoFolderIsAlwaysLowerCaseBesideFoldersOfAnotherCase) {
    const testing::TempDir dir;
    const std::string game = dir.file("game");
    EXPECT_EQ(logoFolder(game), game + "/materials/vgui/logos");
    // The games on Linux find nothing below VGUI, so such a folder is left alone and not used.
    fs::create_directories(game + "/Materials/VGUI/Logos");
    EXPECT_EQ(logoFolder(game), game + "/materials/vgui/logos");
    EXPECT_EQ(logoFolder(""), "");
}

} // namespace
} // namespace tavrix::steam

/*
 * Tests SteamRegistry, which reads registry.vdf below a given HOME as if it held registry keys. It
 * also supplies the local-machine InstallPath from Steam's usual folders when the file lacks one.
 * The fixture writes the file, makes folders and links, and reads InstallPath with a fresh
 * SteamRegistry each time, so every change on disk is seen.
 */
#include "steam/SteamRegistry.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tavrix::steam {

using platform::Hive;
namespace {

namespace fs = std::filesystem;

// The machine key is spelled SOFTWARE while the file says Software. Lookups therefore have to
// ignore the case of key names.
constexpr std::string_view kInstallKey = "SOFTWARE\\Valve\\Steam";
constexpr std::string_view kUserKey = "Software\\Valve\\Steam";

// A registry.vdf with a local-machine and a current-user Steam block holding the given pairs.
std::string registryFile(std::string_view machinePairs, std::string_view userPairs) {
    // Each block is nested as Software, Valve, Steam below HKLM or HKCU, and the given pairs are
    // pasted in unchanged.
    return "\"Registry\"\n{\n\t\"HKLM\" { \"Software\" { \"Valve\" { \"Steam\"\n\t{\n" +
           std::string(machinePairs) +
           "\n\t} } } }\n\t\"HKCU\" { \"Software\" { \"Valve\" { \"Steam\"\n\t{\n" +
           std::string(userPairs) + "\n\t} } } }\n}\n";
}

class SteamRegistryTest : public ::testing::Test {
protected:
    void registry(std::string_view text) {
        testing::writeFile(home.path() / ".steam/registry.vdf", text);
    }
    void folder(std::string_view relative) { fs::create_directories(home.path() / relative); }
    void link(std::string_view relative, std::string_view target) {
        fs::create_directories((home.path() / relative).parent_path());
        fs::create_directory_symlink(target, home.path() / relative);
    }
    std::string installPath() const {
        // "<absent>" lets a check tell a missing value apart from an empty one.
        return SteamRegistry(home.str())
            .value(Hive::LocalMachine, kInstallKey, "InstallPath")
            .value_or("<absent>");
    }
    testing::TempDir home;
};

TEST_F(SteamRegistryTest, ReadsBothValuesFromTheFileWithoutCase) {
    folder(".local/share/Steam");
    registry(registryFile("\"InstallPath\" \"/games/Steam\"", "\"language\" \"german\""));
    const SteamRegistry steam(home.str());
    EXPECT_TRUE(steam.canOpen(Hive::LocalMachine, kInstallKey));
    EXPECT_EQ(steam.value(Hive::LocalMachine, kInstallKey, "InstallPath"), "/games/Steam");
    // The file says language and the lookup asks for Language, so value names also match without
    // case.
    EXPECT_EQ(steam.value(Hive::CurrentUser, kUserKey, "Language"), "german");
    EXPECT_EQ(steam.value(Hive::CurrentUser, kUserKey, "Missing"), std::nullopt);
    EXPECT_EQ(steam.value(Hive::LocalMachine, kUserKey, "language"), std::nullopt); // wrong hive
    EXPECT_FALSE(steam.canOpen(Hive::CurrentUser, "Software\\Valve\\Nothing"));
}

TEST_F(SteamRegistryTest, FindsSteamsFolderInItsUsualPlacesInOrder) {
    // An empty HOME holds no folder and no file, so the machine key cannot even be opened.
    EXPECT_FALSE(SteamRegistry(home.str()).canOpen(Hive::LocalMachine, kInstallKey));
    EXPECT_EQ(installPath(), "<absent>");

    // Each folder made here wins over the ones made before it. After the debian-installation
    // folder is removed, the Flatpak folder is picked again, so the choice follows a fixed order
    // and not the time a folder was made.
    folder("snap/steam/common/.local/share/Steam");
    EXPECT_EQ(installPath(), home.file("snap/steam/common/.local/share/Steam"));
    folder(".var/app/com.valvesoftware.Steam/.local/share/Steam");
    EXPECT_EQ(installPath(), home.file(".var/app/com.valvesoftware.Steam/.local/share/Steam"));
    folder(".steam/debian-installation");
    EXPECT_EQ(installPath(), home.file(".steam/debian-installation"));
    fs::remove(home.path() / ".steam/debian-installation");
    EXPECT_EQ(installPath(), home.file(".var/app/com.valvesoftware.Steam/.local/share/Steam"));
    folder(".local/share/Steam");
    EXPECT_EQ(installPath(), home.file(".local/share/Steam"));
    // A plain file at .steam/steam does not count as a Steam folder.
    testing::writeFile(home.path() / ".steam/steam", "a file is no Steam folder");
    EXPECT_EQ(installPath(), home.file(".local/share/Steam"));
    link(".steam/root", "root"); // a link to itself
    EXPECT_EQ(installPath(), home.file(".local/share/Steam"));
    fs::remove(home.path() / ".steam/root");
    // The link's target is returned, resolved, instead of the link's own path.
    link(".steam/root", "../.local/share/Steam");
    EXPECT_EQ(installPath(), home.file(".local/share/Steam")); // resolved, not ~/.steam/root
    // A found folder alone is enough to open the machine key, with no registry file at all.
    EXPECT_TRUE(SteamRegistry(home.str()).canOpen(Hive::LocalMachine, kInstallKey));
}

TEST_F(SteamRegistryTest, FolderStandsInForAMissingInstallPathOnly) {
    folder(".local/share/Steam");
    // Steam on Linux writes a local-machine block without InstallPath.
    registry(registryFile("\"SteamPID\" \"4242\"", "\"language\" \"english\""));
    // The folder supplies only InstallPath. Other missing values, such as Other, stay absent.
    EXPECT_EQ(installPath(), home.file(".local/share/Steam"));
    EXPECT_EQ(SteamRegistry(home.str()).value(Hive::LocalMachine, kInstallKey, "Other"),
              std::nullopt);
    // A broken file counts as missing: the folder still stands in, the language is gone.
    registry(registryFile("\"InstallPath\" \"/games/Steam\"", "\"language\" \"english"));
    EXPECT_EQ(installPath(), home.file(".local/share/Steam"));
    EXPECT_EQ(SteamRegistry(home.str()).value(Hive::CurrentUser, kUserKey, "Language"),
              std::nullopt);
}

TEST_F(SteamRegistryTest, ReadsFlatpaksRegistryFileOnlyWhereTheUsualOneIsMissing) {
    const fs::path flatpak = home.path() / ".var/app/com.valvesoftware.Steam/.steam/registry.vdf";
    testing::writeFile(flatpak, registryFile("", "\"language\" \"german\""));
    // With no ~/.steam/registry.vdf, the file inside the Flatpak tree is read.
    EXPECT_EQ(SteamRegistry(home.str()).value(Hive::CurrentUser, kUserKey, "Language"), "german");
    registry(registryFile("", "\"language\" \"french\""));
    // Once the usual file exists, it wins over the Flatpak one.
    EXPECT_EQ(SteamRegistry(home.str()).value(Hive::CurrentUser, kUserKey, "Language"), "french");
    // A broken file of its own is still Steam's file: the sandbox's does not stand in for it.
    registry("\"Registry\" {");
    EXPECT_EQ(SteamRegistry(home.str()).value(Hive::CurrentUser, kUserKey, "Language"),
              std::nullopt);
}

TEST_F(SteamRegistryTest, NoHomeFindsNothing) {
    // An empty HOME finds neither the file nor any folder.
    const SteamRegistry steam("");
    EXPECT_FALSE(steam.canOpen(Hive::LocalMachine, kInstallKey));
    EXPECT_EQ(steam.value(Hive::CurrentUser, kUserKey, "Language"), std::nullopt);
}

} // namespace
} // namespace tavrix::steam

// Sprays into Steam libraries on drives players have, really mounted: drives shared with Windows
// through FUSE (exFAT and FAT32: no hard links, no RENAME_NOREPLACE, no permissions; NTFS) and a
// drive that is full. Mounting needs root and each file system's tools; where they are missing
// the tests say so and skip.
#include "SprayBuildFixture.h"

#include "MountedDrive.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

namespace tavrix::spray {
namespace {

class SprayDrive : public SprayBuildFixture {
protected:
    // Moves the game onto the drive: a library's game folder on it, as Steam lays it out.
    void putGameOn(const testing::MountedDrive& drive) {
        gameFolder = drive.path() / "steamapps/common/Half-Life 2 Deathmatch/hl2mp";
        logoFolder = gameFolder / "materials/vgui/logos";
        fs::create_directories(gameFolder);
    }
};

// A drive shared with Windows, as the player formatted it.
struct SharedDrive {
    const char* name;
    testing::MountedDrive (*mount)(const fs::path& at, std::size_t bytes);
};

void PrintTo(const SharedDrive& drive, std::ostream* out) {
    *out << drive.name;
}

class SprayOnSharedDrive : public SprayDrive, public ::testing::WithParamInterface<SharedDrive> {};

TEST_P(SprayOnSharedDrive, ALibraryThereTakesAndReplacesSprays) {
    const testing::MountedDrive drive = GetParam().mount(root.path() / "shared", 16 << 20);
    if (!drive.mounted())
        GTEST_SKIP() << "no " << GetParam().name << " drive: " << drive.whyNot();
    putGameOn(drive);

    EXPECT_TRUE(single({picture("my.png", 32, 32)}).complete);
    const BuildReport replaced = single({picture("b/my.png", 64, 64)});
    EXPECT_TRUE(replaced.complete);
    EXPECT_EQ(replaced.installed, std::vector<std::string>{spray("my.vtf")});
    EXPECT_NE(testing::textureInfo(spray("my.vtf")).find("width: 64\n"), std::string::npos);
    EXPECT_EQ(testing::readFile(spray("my.vmt")), expectedMaterial("my"));
    for (int round = 0; round < 2; ++round) {
        const BuildReport animation =
            animated({picture("wave.png", 16, 16), picture("b.png", 16, 16)});
        EXPECT_EQ(animation.installed, std::vector<std::string>{spray("wave_ani.vtf")});
    }
    EXPECT_EQ(testing::readFile(spray("wave_ani.vmt")), expectedMaterial("wave_ani"));
    EXPECT_TRUE(prompt.shown().empty()) << prompt.texts()[0];
    EXPECT_EQ(testing::entryNames(logoFolder),
              (std::vector<std::string>{"my.vmt", "my.vtf", "wave_ani.vmt", "wave_ani.vtf"}));
}

INSTANTIATE_TEST_SUITE_P(Drives, SprayOnSharedDrive,
                         ::testing::Values(SharedDrive{"exFAT", &testing::MountedDrive::exfat},
                                           SharedDrive{"FAT32", &testing::MountedDrive::fat32},
                                           SharedDrive{"NTFS", &testing::MountedDrive::ntfs}),
                         [](const ::testing::TestParamInfo<SharedDrive>& info) {
                             return std::string(info.param.name);
                         });

// The copy of the texture runs out of room: the old spray and its material stay byte for byte,
// nothing of the new one is left, and the message says which drive is full.
TEST_F(SprayDrive, AFullDriveKeepsTheOldSprayAndNamesTheDrive) {
    const testing::MountedDrive drive =
        testing::MountedDrive::tmpfs(root.path() / "small", 64 << 10);
    if (!drive.mounted())
        GTEST_SKIP() << "no small drive: " << drive.whyNot();
    putGameOn(drive);
    fs::create_directories(logoFolder);
    testing::writeFile(spray("my.vtf"), "old spray");
    testing::writeFile(spray("my.vmt"), "old material");

    // 256 x 256 compiles to about 87 KB.
    const std::string frame = picture("my.png", 256, 256);
    const BuildReport report = single({frame});

    EXPECT_TRUE(report.installed.empty());
    EXPECT_EQ(testing::readFile(spray("my.vtf")), "old spray");
    EXPECT_EQ(testing::readFile(spray("my.vmt")), "old material");
    EXPECT_EQ(testing::entryNames(logoFolder), (std::vector<std::string>{"my.vmt", "my.vtf"}));
    ASSERT_EQ(prompt.shown().size(), 1u);
    const std::string reason = std::string(std::strerror(ENOSPC)) + ": the drive at " +
                               drive.path().string() +
                               " is full; make room on it and create the spray again";
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{frame + ": " + reason});
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].line(), frame + ": " + reason);
    EXPECT_EQ(testing::workTreeFiles(program), std::vector<std::string>{});
}

} // namespace
} // namespace tavrix::spray

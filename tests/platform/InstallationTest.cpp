/*
 * Checks how installationOf places the companion programs and the defaults folder using the path
 * of the program alone. It also checks that ownInstallation can be overridden and reset, and that
 * userDataHome picks the data folder from XDG_DATA_HOME or HOME.
 */
#include "platform/DataHome.h"
#include "platform/OwnProgram.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tavrix::platform {
namespace {

namespace fs = std::filesystem;

// The programs are found from the program's own file alone: a portable folder keeps them
// together, an installed prefix in libexec/tavrix; the folder beside /usr/bin/tavrix is never
// searched.
TEST(Installation, PortableFolderOrInstalledPrefix) {
    const testing::TempDir root;
    const fs::path portable = root.path() / "Tavrix";
    // settings.ini together with a convt folder beside the program is what makes this folder
    // portable.
    testing::writeFile(portable / "settings.ini", "[DEBUG]\n");
    fs::create_directories(portable / "convt");
    // A folder with programs but no settings.ini and work tree is not portable.
    fs::create_directories(root.path() / "bare");
    const fs::path prefix = root.path() / "usr";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "libexec/tavrix");

    // Both programs in one folder must get the same answers, so the dialog and the compiler depend
    // on the folder and not on which program asks.
    const struct {
        fs::path program;
        bool portable;
        fs::path dialog;
        fs::path compiler;
        fs::path defaults;
    } cases[] = {
        {portable / "tavrix", true, portable / "tavrix-dialog", portable / "convt/vtex", portable},
        {portable / "tavrix-dialog", true, portable / "tavrix-dialog", portable / "convt/vtex",
         portable},
        {prefix / "bin/tavrix", false, prefix / "libexec/tavrix/tavrix-dialog",
         prefix / "libexec/tavrix/vtex", prefix / "share/tavrix"},
        {prefix / "libexec/tavrix/tavrix-dialog", false, prefix / "libexec/tavrix/tavrix-dialog",
         prefix / "libexec/tavrix/vtex", prefix / "share/tavrix"},
        {root.path() / "bare/tavrix", false, root.path() / "libexec/tavrix/tavrix-dialog",
         root.path() / "libexec/tavrix/vtex", root.path() / "share/tavrix"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program.string());
        const Installation installation = installationOf(c.program.string());
        EXPECT_EQ(installation.portable, c.portable);
        EXPECT_EQ(installation.executableFolder, c.program.parent_path().string());
        EXPECT_EQ(installation.program("tavrix-dialog"), c.dialog.string());
        EXPECT_EQ(installation.program("vtex"), c.compiler.string());
        // Compared after lexical normalisation, so a path that reaches the same folder through "."
        // or ".." steps still matches.
        EXPECT_EQ(fs::path(installation.defaultsFolder).lexically_normal(),
                  c.defaults.lexically_normal());
    }
}

TEST(Installation, TheRunningProgramAndItsStandIn) {
    const Result<Installation> own = ownInstallation();
    ASSERT_TRUE(own.ok()) << own.failure().line();
    // Without an override the installation comes from /proc/self/exe, the running test binary.
    EXPECT_EQ(own.value().executableFolder,
              fs::read_symlink("/proc/self/exe").parent_path().string());

    // portableAt gives a portable installation at a fixed folder; resetting with nullopt brings
    // the real one back, so later tests see the running binary again.
    overrideOwnInstallation(Installation::portableAt("/fixture"));
    EXPECT_EQ(ownInstallation().value().program("vtex"), "/fixture/convt/vtex");
    overrideOwnInstallation(std::nullopt);
    EXPECT_EQ(ownInstallation().value().executableFolder, own.value().executableFolder);
}

TEST(DataHome, XdgDataHomeWhenAbsoluteElseHomesLocalShare) {
    const testing::ScopedEnv home("HOME", "/home/player");
    const struct {
        std::string_view xdg;
        std::string_view expected;
    } cases[] = {{"/data/player", "/data/player"},
                 {"relative/data", "/home/player/.local/share"},
                 {"", "/home/player/.local/share"}};
    for (const auto& c : cases) {
        const testing::ScopedEnv xdg("XDG_DATA_HOME", std::string(c.xdg));
        const Result<std::string> data = userDataHome();
        ASSERT_TRUE(data.ok());
        EXPECT_EQ(data.value(), c.expected) << c.xdg;
    }
}

} // namespace
} // namespace tavrix::platform

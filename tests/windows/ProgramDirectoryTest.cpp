// The program directory on Windows: CustomTavrixDir (a Windows path, absolute or relative), else
// the executable's folder when it is portable, else the player's folder below %LOCALAPPDATA%,
// made whole from the installed defaults at the first start.
#include "config/ProgramDirectory.h"
#include "config/PlayerFolder.h"
#include "platform/DataHome.h"
#include "platform/FileSystem.h"
#include "platform/OwnProgram.h"

#include "WindowsTempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tavrix::config {
namespace {

using testing::writeFile;

// Creates the folder only when it is missing, so it can also fill the test's own temporary folder,
// which already exists; then it adds languages and three .ini files whose only content is a
// section header with Windows line ends. A failed ASSERT here ends only this helper, and the
// calling test carries on.
void makeDefaults(const std::string& folder) {
    if (platform::pathKind(folder) == platform::PathKind::Missing) {
        ASSERT_FALSE(platform::makeFolder(folder).failed());
    }
    ASSERT_FALSE(platform::makeFolder(folder + "\\languages").failed());
    writeFile(folder + "\\settings.ini", "[DEBUG]\r\n");
    writeFile(folder + "\\language.ini", "[DIALOG]\r\n");
    writeFile(folder + "\\languages\\german.ini", "[DIALOG]\r\n");
}

// The .exe file itself is never written; installationOf is given only its path, and the test
// decides the outcome by what lies beside it.
TEST(WindowsProgramDirectory, PortableOnlyWithSettingsAndWorkTreeBesideTheProgram) {
    testing::WindowsTempDir dir;
    const std::string exe = dir.file("tavrix.exe");
    const platform::Installation installed = platform::installationOf(exe);
    EXPECT_FALSE(installed.portable);
    // The expected path joins with "/" even though dir.str() uses "\" separators, so mixed
    // separators are what program() returns here.
    EXPECT_EQ(installed.program("tavrix-decode"), dir.str() + "/tavrix-decode.exe");
    makeDefaults(dir.str());
    ASSERT_FALSE(platform::makeFolder(dir.file("convt")).failed());
    // Asked again after the defaults and the convt folder exist: with both present, the same path
    // now counts as portable, and programs are looked up inside convt.
    const platform::Installation portable = platform::installationOf(exe);
    EXPECT_TRUE(portable.portable);
    EXPECT_EQ(portable.program("vtex"), dir.str() + "/convt/vtex.exe");
}

// "..\\custom" leads to the custom folder only when it is read from inside default, which is its
// sibling; the absolute form names it directly.
TEST(WindowsProgramDirectory, CustomTavrixDirTakesWindowsPaths) {
    testing::WindowsTempDir dir;
    makeDefaults(dir.file("default"));
    makeDefaults(dir.file("custom"));
    for (const std::string& custom : {dir.file("custom"), std::string("..\\custom")}) {
        SCOPED_TRACE(custom);
        // Overwrites the settings.ini from makeDefaults on each pass, so every iteration starts
        // from its own CustomTavrixDir.
        writeFile(dir.file("default\\settings.ini"),
                  "[DEBUG]\r\nUseCustomTavrixDir=1\r\nCustomTavrixDir=" + custom + "\r\n");
        const platform::Result<ProgramSetup> setup = chooseProgramDirectory(dir.file("default"));
        ASSERT_TRUE(setup.ok()) << setup.failure().line();
        EXPECT_EQ(platform::pathKind(setup.value().programDirectory + "\\settings.ini"),
                  platform::PathKind::File);
        // "default" does not contain "custom", so finding it shows that the custom folder was
        // chosen over the folder that was passed in.
        EXPECT_NE(setup.value().programDirectory.find("custom"), std::string::npos);
    }
}

TEST(WindowsProgramDirectory, ThePlayersFolderIsMadeBelowLocalAppData) {
    // The user's data home must be exactly the LOCALAPPDATA environment string, with no separator
    // added or removed.
    const platform::Result<std::string> home = platform::userDataHome();
    ASSERT_TRUE(home.ok());
    EXPECT_EQ(home.value(), std::getenv("LOCALAPPDATA"));
    testing::WindowsTempDir dir;
    makeDefaults(dir.file("defaults"));
    // The first path holds a space and a non-ASCII "é", so creating the player's folder must keep
    // UTF-8 names intact.
    const PlayerFolderSources sources{dir.file("Local AppData é"), dir.file("defaults"),
                                      dir.file("defaults\\language.ini")};
    const platform::Result<std::string> made = preparePlayerFolder(sources);
    ASSERT_TRUE(made.ok()) << made.failure().line();
    // Checking for "not Missing" accepts both files and folders: the .ini files are copied from
    // the defaults, while the convt subfolders must be created.
    for (const char* file : {"settings.ini", "language.ini", "languages\\german.ini",
                             "convt\\hl2\\materialsrc\\animated", "convt\\imports"})
        EXPECT_NE(platform::pathKind(made.value() + "\\" + file), platform::PathKind::Missing)
            << file;
    // The second call finds the folder already whole and must return the same path as the first
    // call.
    EXPECT_EQ(preparePlayerFolder(sources).value(), made.value()); // found whole the next time
}

} // namespace
} // namespace tavrix::config

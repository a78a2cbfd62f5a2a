#include "import/ImportFlow.h"
#include "platform/ProgramName.h"

#include "FileSizeLimit.h"
#include "GifBuilder.h"
#include "ScriptedPrompt.h"
#include "TempDir.h"
#include "Wad3Builder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>

// chmod fails with EPERM for a path that holds this text, as on a file system without
// permissions; every other call goes to the system's.
std::atomic<const char*> failingChmod{nullptr};

extern "C" int chmod(const char* path, mode_t mode) {
    const char* failing = failingChmod.load();
    if (failing != nullptr && std::strstr(path, failing) != nullptr) {
        errno = EPERM;
        return -1;
    }
    using SystemChmod = int (*)(const char*, mode_t);
    static const auto system = reinterpret_cast<SystemChmod>(dlsym(RTLD_NEXT, "chmod"));
    return system(path, mode);
}

namespace tavrix::import {
namespace {

using Paths = std::vector<std::string>;
namespace fs = std::filesystem;

class ImportFlow : public ::testing::Test {
protected:
    ImportFlow() { fs::create_directories(program.file("convt/imports")); }

    std::string imports(const std::string& name) const {
        return program.file("convt/imports/" + name);
    }

    // The names in the program directory besides the work tree.
    std::set<std::string> programEntries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(program.path()))
            names.insert(entry.path().filename().string());
        names.erase("convt");
        return names;
    }

    static std::vector<std::uint8_t> threeFrames() {
        testing::GifBuilder gif;
        gif.application().graphicControl().image(4, 4, 1).graphicControl().image(4, 4, 2);
        gif.graphicControl().image(4, 4, 3).trailer();
        return gif.bytes();
    }

    static std::vector<std::uint8_t> spray(int seed = 1) {
        return testing::buildWad3({testing::sampleTexture(8, 8, 16, seed)}).bytes;
    }

    // The files written; nothing when the import failed.
    Paths importWad(const std::string& path) {
        const ImportResult result = importHalfLifeSpray(path, program.str(), counter, prompt);
        return result.ok() ? result.value() : Paths{};
    }

    testing::TempDir program;
    testing::TempDir user;
    testing::ScriptedPrompt prompt;
    ImportCounter counter;
};

TEST_F(ImportFlow, NumbersEachImportThatWritesFiles) {
    testing::writeFile(user.file("dance.gif"), threeFrames());
    testing::GifBuilder still;
    still.image(4, 4, 1).trailer();
    testing::writeFile(user.file("still.gif"), still.bytes());
    testing::writeFile(user.file("spray.wad"), spray());

    EXPECT_EQ(importAnimatedGif(user.file("dance.gif"), program.str(), counter).writtenPaths,
              (Paths{imports("dance_i1f000.gif"), imports("dance_i1f001.gif"),
                     imports("dance_i1f002.gif")}));
    EXPECT_TRUE(
        importAnimatedGif(user.file("still.gif"), program.str(), counter).writtenPaths.empty());
    EXPECT_EQ(importWad(user.file("spray.wad")), Paths{imports("spray_i2.pcx")});
    EXPECT_EQ(
        importAnimatedGif(user.file("dance.gif"), program.str(), counter).writtenPaths.front(),
        imports("dance_i3f000.gif"));
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(ImportFlow, ImportsASprayWithoutTouchingTheUsersFiles) {
    // The chosen file may lie anywhere, the program directory included, and a "~temp.wad" from
    // an earlier run (or of the user's) must be neither read nor removed.
    const std::string leftover = program.file("~temp.wad");
    testing::writeFile(leftover, spray(9));
    const std::string chosenBytes = [] {
        const auto bytes = spray(1);
        return std::string(bytes.begin(), bytes.end());
    }();
    for (const std::string& chosen : {user.file("spray.wad"), program.file("spray.wad")}) {
        testing::writeFile(chosen, chosenBytes);
        ::chmod(chosen.c_str(), 0444); // its copy must still go without a question
        const auto before = programEntries();

        const Paths paths = importWad(chosen);
        const std::string number = std::to_string(counter.value());
        ASSERT_EQ(paths, Paths{imports("spray_i" + number + ".pcx")}) << chosen;
        EXPECT_EQ(testing::readFile(paths[0]),
                  testing::pcxFileOf(testing::sampleTexture(8, 8, 16, 1)));
        EXPECT_FALSE(fs::exists(imports(number + ".pcx")));

        EXPECT_EQ(testing::readFile(chosen), chosenBytes);
        EXPECT_EQ(fs::status(chosen).permissions() & fs::perms::all, fs::perms(0444));
        EXPECT_EQ(testing::readFile(leftover).size(), spray(9).size());
        EXPECT_EQ(programEntries(), before) << "a temporary copy was left";
        EXPECT_EQ(prompt.questionCount(), 0);
        EXPECT_TRUE(prompt.shown().empty());
    }
}

TEST_F(ImportFlow, TakesTheNextFreeNumberWhenANameIsTaken) {
    // Left from a crash, or written by another Tavrix at the same time: never replaced.
    testing::writeFile(imports("spray_i1.pcx"), "edited by the user");
    testing::writeFile(imports("spray_i2.pcx"), "edited by the user");
    testing::writeFile(user.file("spray.wad"), spray());
    EXPECT_EQ(importWad(user.file("spray.wad")), Paths{imports("spray_i3.pcx")});
    EXPECT_EQ(testing::readFile(imports("spray_i1.pcx")), "edited by the user");
    EXPECT_EQ(testing::readFile(imports("spray_i2.pcx")), "edited by the user");
    EXPECT_EQ(counter.value(), 3);
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(ImportFlow, GivesNothingWhenTheImportFails) {
    // A picture of an earlier run under the number this import gets must not pass for its own.
    testing::writeFile(imports("1.pcx"), "old");
    testing::writeFile(user.file("broken.wad"), "WAD2 and nothing else");
    // The header is checked where the file lies: no copy is tried, which this limit would fail.
    const testing::ScopedFileSizeLimit noCopy(4);
    const ImportResult result =
        importHalfLifeSpray(user.file("broken.wad"), program.str(), counter, prompt);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().line(), user.file("broken.wad") + ": Invalid WAD3 header id.");
    EXPECT_EQ(prompt.texts(),
              (std::vector<std::string>{"Invalid WAD3 Header ID.", "Invalid WAD3 header id."}));
    EXPECT_EQ(testing::readFile(imports("1.pcx")), "old");
    EXPECT_FALSE(fs::exists(imports("broken_i1.pcx")));
    EXPECT_TRUE(programEntries().empty());
    EXPECT_EQ(counter.value(), 1);
}

TEST_F(ImportFlow, ReportsAChosenFileThatCannotBeReadOrCopied) {
    EXPECT_TRUE(importWad(user.file("missing.wad")).empty());
    EXPECT_EQ(prompt.texts().at(0), "CreateFile() does not return NULL or error");
    EXPECT_TRUE(programEntries().empty());

    prompt = {};
    testing::writeFile(user.file("spray.wad"), spray());
    const testing::ScopedFileSizeLimit full(100); // as on a full disk
    EXPECT_TRUE(importWad(user.file("spray.wad")).empty());
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, "ERROR: fo.Copy(Source-File)");
    EXPECT_EQ(prompt.shown()[0].caption, platform::programName());
    EXPECT_EQ(prompt.shown()[0].owner, platform::Owner::MainWindow);
    EXPECT_TRUE(programEntries().empty());
}

// A read-only copy that cannot be made writable could not be deleted without asking: the copy
// fails as a copy does, with its box and its reason, and the copy made is gone again.
TEST_F(ImportFlow, ACopyThatCannotBeMadeWritableFailsTheCopy) {
    testing::writeFile(user.file("spray.wad"), spray());
    fs::permissions(user.file("spray.wad"), fs::perms::owner_read);
    failingChmod = "~temp";
    const ImportResult result =
        importHalfLifeSpray(user.file("spray.wad"), program.str(), counter, prompt);
    failingChmod = nullptr;
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.failure().line(),
              user.file("spray.wad") +
                  ": cannot be copied into the program directory (Operation not permitted)");
    EXPECT_EQ(result.failure().error, EPERM);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, "ERROR: fo.Copy(Source-File)");
    EXPECT_TRUE(programEntries().empty());
    EXPECT_FALSE(fs::exists(imports("spray_i1.pcx")));
}

// A copy that is writable already needs no chmod, which drives without permissions refuse.
TEST_F(ImportFlow, AWritableCopyNeedsNoChmod) {
    testing::writeFile(user.file("spray.wad"), spray());
    failingChmod = "~temp";
    const ImportResult result =
        importHalfLifeSpray(user.file("spray.wad"), program.str(), counter, prompt);
    failingChmod = nullptr;
    ASSERT_TRUE(result.ok()) << result.failure().line();
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_TRUE(programEntries().empty());
}

// A name taken halfway sends the import to the next number, removing the frames written under
// this one; a frame that cannot be removed stays listed and ends the import with its reason.
TEST_F(ImportFlow, AFrameThatCannotBeRemovedEndsTheImportAndStaysListed) {
    testing::writeFile(user.file("dance.gif"), threeFrames());
    const ImportProgress takeTheNextName = [&](int written, int) {
        if (written != 1)
            return;
        fs::remove(imports("dance_i1f000.gif"));
        fs::create_directory(imports("dance_i1f000.gif")); // unlink refuses a folder
        testing::writeFile(imports("dance_i1f001.gif"), "written by another Tavrix");
    };
    const GifImport result =
        importAnimatedGif(user.file("dance.gif"), program.str(), counter, takeTheNextName);
    ASSERT_TRUE(result.failure.failed());
    EXPECT_EQ(result.failure->file, imports("dance_i1f000.gif"));
    EXPECT_EQ(result.failure->error, EISDIR);
    EXPECT_FALSE(result.stopped);
    EXPECT_EQ(result.writtenPaths, Paths{imports("dance_i1f000.gif")});
    EXPECT_EQ(result.frameDelays.size(), 1u);
    EXPECT_EQ(testing::readFile(imports("dance_i1f001.gif")), "written by another Tavrix");
    EXPECT_FALSE(fs::exists(imports("dance_i2f000.gif"))) << "no other number is tried";
}

TEST_F(ImportFlow, GivesOnlyFramesThatWereWritten) {
    fs::remove(program.file("convt/imports"));
    testing::writeFile(user.file("dance.gif"), threeFrames());
    const GifImport result = importAnimatedGif(user.file("dance.gif"), program.str(), counter);
    EXPECT_TRUE(result.writtenPaths.empty());
    EXPECT_TRUE(result.frameDelays.empty());
    EXPECT_EQ(counter.value(), 1);
}

// The delays in hundredths of a second, one per frame file; a frame without a graphic control
// extension has none, 0.
TEST_F(ImportFlow, GivesEachFramesDelay) {
    testing::GifBuilder gif;
    gif.application().graphicControl(4).image(4, 4, 1).image(4, 4, 2);
    gif.comment("between").graphicControl(250).image(4, 4, 3).trailer();
    testing::writeFile(user.file("dance.gif"), gif.bytes());
    const GifImport result = importAnimatedGif(user.file("dance.gif"), program.str(), counter);
    EXPECT_EQ(result.writtenPaths.size(), 3u);
    EXPECT_EQ(result.frameDelays, (std::vector<std::uint16_t>{4, 0, 250}));
}

// Each frame written is told; a stop keeps the frames written and writes no further one. The
// frames are composited, so encoding runs on other threads while the stop comes.
TEST_F(ImportFlow, TellsEachFrameWrittenAndAStopKeepsThoseWritten) {
    testing::GifBuilder gif;
    gif.application();
    for (int frame = 0; frame < 8; ++frame)
        gif.graphicControl(4, 1, std::nullopt).image(4, 4, static_cast<std::uint8_t>(frame % 3));
    gif.trailer();
    testing::writeFile(user.file("dance.gif"), gif.bytes());
    platform::CancelToken cancel;
    std::vector<std::pair<int, int>> told;
    const ImportProgress stopAfterThree = [&](int written, int frames) {
        told.emplace_back(written, frames);
        if (written == 3)
            cancel.cancel();
    };
    const GifImport result =
        importAnimatedGif(user.file("dance.gif"), program.str(), counter, stopAfterThree, cancel);
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.frames, 8);
    ASSERT_TRUE(result.failure.failed());
    EXPECT_EQ(result.failure->line(), user.file("dance.gif") + ": the import was stopped");
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{1, 8}, {2, 8}, {3, 8}}));
    EXPECT_EQ(result.writtenPaths, (Paths{imports("dance_i1f000.gif"), imports("dance_i1f001.gif"),
                                          imports("dance_i1f002.gif")}));
    for (const std::string& frame : result.writtenPaths)
        EXPECT_TRUE(fs::is_regular_file(frame)) << frame;
    EXPECT_EQ(std::distance(fs::directory_iterator(program.file("convt/imports")),
                            fs::directory_iterator()),
              3);
}

} // namespace
} // namespace tavrix::import

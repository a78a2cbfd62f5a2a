#include "app/cli/ImportCommands.h"
#include "app/cli/Command.h"
#include "app/core/AnimationImport.h"
#include "import/ImportFolder.h"
#include "platform/SystemError.h"

#include "CommandFixture.h"
#include "GifBuilder.h"
#include "Wad3Builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include <cstdio>
#include <filesystem>

namespace tavrix::app {
namespace {

namespace fs = std::filesystem;

// The GIF import with no progress terminal, as the fixture runs commands.
int importGif(const std::vector<std::string>& arguments, std::FILE* out, platform::Prompt& prompt) {
    return importGifCommand(arguments, out, prompt);
}

// Runs the import commands from a program directory, with Steam's folder under a temporary
// HOME so that start-up has nothing to complain about.
class ImportCommands : public testing::CommandFixture {
protected:
    ImportCommands() {
        fs::create_directories(home / ".local/share/Steam/steamapps");
        fs::create_directories(program / "convt/imports");
        testing::writeFile(program / "settings.ini", "[DEBUG]\n");
        testing::writeFile(program / "language.ini", testing::readFile(fs::path(TAVRIX_SOURCE_DIR) /
                                                                       "resources/language.ini"));
        testing::GifBuilder gif;
        gif.image(2, 2, 1).image(2, 2, 2).image(2, 2, 3).trailer();
        testing::writeFile(root.file("dance.gif"), gif.bytes());
        testing::writeFile(root.file("spray.wad"),
                           testing::buildWad3({testing::sampleTexture(4, 4, 16)}).bytes);
        testing::writeFile(root.file("broken.wad"), "WAD3");
    }

    std::string imported(const std::string& name) const {
        return (program / "convt/imports" / name).string() + "\n";
    }
};

TEST_F(ImportCommands, PrintTheFilesWrittenIntoTheImportFolder) {
    EXPECT_EQ(run(importGif, {root.file("dance.gif")}), kExitOk);
    EXPECT_EQ(output, imported("dance_i1f000.gif") + imported("dance_i1f001.gif") +
                          imported("dance_i1f002.gif"));
    EXPECT_EQ(run(importWadCommand, {root.file("spray.wad")}), kExitOk);
    EXPECT_EQ(output, imported("spray_i2.pcx"));
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_TRUE(fs::exists(program / "convt/imports/spray_i2.pcx"));
}

// Each command is a run of its own, but the files of earlier runs stay: numbers go on after
// theirs, so a second run neither collides with them nor overwrites them.
TEST_F(ImportCommands, LaterRunsNumberTheirFilesAfterThoseAlreadyThere) {
    EXPECT_EQ(run(importWadCommand, {root.file("spray.wad")}), kExitOk);
    EXPECT_EQ(run(importWadCommand, {root.file("spray.wad")}), kExitOk);
    EXPECT_EQ(output, imported("spray_i2.pcx"));
    EXPECT_EQ(run(importGif, {root.file("dance.gif")}), kExitOk);
    EXPECT_EQ(output, imported("dance_i3f000.gif") + imported("dance_i3f001.gif") +
                          imported("dance_i3f002.gif"));
    EXPECT_EQ(run(importWadCommand, {root.file("spray.wad")}), kExitOk);
    EXPECT_EQ(output, imported("spray_i4.pcx"));
    EXPECT_TRUE(fs::exists(program / "convt/imports/spray_i1.pcx"));
    EXPECT_TRUE(prompt.shown().empty());
}

// Each failure is told once: by the box that says it, or by a line of its own,
// "tavrix: FILE: REASON", where no box does.
TEST_F(ImportCommands, FailWithALineOfTheirOwnWhenNothingWasImported) {
    testing::writeFile(root.file("fonts.wad"),
                       std::string{'W', 'A', 'D', '3', 0, 0, 0, 0, 12, 0, 0, 0});
    const std::string missing = root.file("missing.wad");
    const struct {
        CommandFunction command;
        std::string file;
        std::string caption;
        std::string line; // the start of the last line
    } cases[] = {
        // Neither a GIF nor a clip: the decoder says why it cannot read it as a clip.
        {importGif, root.file("spray.wad"), "tavrix",
         root.file("spray.wad") + ": the clip cannot be read: "},
        {importWadCommand, root.file("broken.wad"), "WAD3 Error... something went wrong (1)",
         "WAD3 File is malformed."},
        {importWadCommand, root.file("fonts.wad"), "tavrix",
         root.file("fonts.wad") + ": holds no spray picture"},
        // Its header is read before any copy.
        {importWadCommand, missing, "WAD3 Error... something went wrong (1)",
         platform::systemErrorText(ENOENT)},
    };
    for (const auto& c : cases) {
        prompt = {};
        EXPECT_EQ(run(c.command, {c.file}), kExitFailed) << c.file;
        EXPECT_EQ(output, "");
        ASSERT_FALSE(prompt.shown().empty()) << c.file;
        const platform::Message& line = prompt.shown().back();
        EXPECT_EQ(line.caption, c.caption) << c.file;
        EXPECT_TRUE(line.text.starts_with(c.line)) << line.text;
    }
    EXPECT_EQ(fs::directory_iterator(program / "convt/imports"), fs::directory_iterator());
}

// On a terminal one line shows the frames written, rewritten in place and emptied at the end;
// standard output is the same as without.
TEST_F(ImportCommands, AProgressTerminalShowsTheFramesWritten) {
    std::FILE* terminal = std::tmpfile();
    ASSERT_NE(terminal, nullptr);
    int status = 0;
    {
        const testing::ScopedCurrentDir inProgram(program);
        const testing::ScopedInstallation installedThere(program);
        output = testing::captureOutput([&](std::FILE* out) {
            status = importGifCommand({root.file("dance.gif")}, out, prompt, terminal);
        });
    }
    EXPECT_EQ(status, kExitOk);
    EXPECT_EQ(output, imported("dance_i1f000.gif") + imported("dance_i1f001.gif") +
                          imported("dance_i1f002.gif"));
    std::string shown(4096, '\0');
    std::rewind(terminal);
    shown.resize(std::fread(shown.data(), 1, shown.size(), terminal));
    std::fclose(terminal);
    EXPECT_EQ(shown, "\rFrames written: 1 of 3\033[K\rFrames written: 2 of 3\033[K"
                     "\rFrames written: 3 of 3\033[K\r\033[K");
}

fs::path clip(const std::string& name) {
    return fs::path(TAVRIX_SOURCE_DIR) / "tests/picture/clips" / name;
}

// Animated WebP, APNG and videos give the frame at each fifth of a second as PNG files, named
// and numbered as a GIF's frames are.
TEST_F(ImportCommands, TakeClipsAtFiveFramesASecond) {
    for (const char* name : {"grey25.webp", "grey10.apng", "grey60.webm"}) {
        EXPECT_EQ(run(importGif, {clip(name).string()}), kExitOk) << name;
        EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 15) << name;
    }
    EXPECT_TRUE(output.starts_with(imported("grey60_i3f000.png"))) << output;
    EXPECT_TRUE(output.ends_with(imported("grey60_i3f014.png"))) << output;
    EXPECT_TRUE(prompt.shown().empty());
}

// Over 20 seconds a clip needs --all, or a part chosen with --from and --to.
TEST_F(ImportCommands, TakeALongClipOnlyWhenTold) {
    const std::string longClip = clip("long21.mp4").string();
    EXPECT_EQ(run(importGif, {longClip}), kExitFailed);
    EXPECT_EQ(output, "");
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown().back().text,
              longClip + ": is 21 seconds long, longer than 20 seconds: import all of it with "
                         "--all, or a part with --from and --to (in seconds)");
    EXPECT_EQ(fs::directory_iterator(program / "convt/imports"), fs::directory_iterator());
    EXPECT_EQ(run(importGif, {"--from", "2", "--to", "3.1", longClip}), kExitOk);
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 6);
    EXPECT_EQ(run(importGif, {"--all", longClip}), kExitOk);
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 105);
    for (const auto& wrong : std::vector<std::vector<std::string>>{
             {"--from", "3", "--to", "2", longClip}, {"--from", "x", longClip}, {"--to"}})
        EXPECT_EQ(run(importGif, wrong), kExitUsage);
}

// A clip cut short leaves nothing in the import folder; the line names it and says why.
TEST_F(ImportCommands, LeaveNothingOfABrokenClip) {
    const std::string whole = testing::readFile(clip("grey30.mp4"));
    testing::writeFile(root.file("cut.mp4"), whole.substr(0, whole.size() * 2 / 3));
    EXPECT_EQ(run(importGif, {root.file("cut.mp4")}), kExitFailed);
    EXPECT_EQ(output, "");
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_TRUE(prompt.shown().back().text.starts_with(root.file("cut.mp4") + ": "))
        << prompt.shown().back().text;
    EXPECT_EQ(fs::directory_iterator(program / "convt/imports"), fs::directory_iterator());
}

// The dialog asks about a long clip: Yes takes its first 20 seconds, No all, Cancel nothing.
TEST(LongClipQuestion, ChoosesThePartByTheAnswer) {
    testing::ScriptedPrompt prompt(
        {platform::Answer::Yes, platform::Answer::No, platform::Answer::Cancel});
    const config::IniFile texts((fs::path(TAVRIX_SOURCE_DIR) / "resources/language.ini").string());
    const LongClipQuestion ask = askAboutLongClip(prompt, texts, "/clips/long.mp4");
    const picture::ClipFacts facts{61500, 8, 8, 308};
    const auto yes = ask(facts);
    ASSERT_TRUE(yes);
    EXPECT_EQ(yes->toMs, 20000u);
    const auto no = ask(facts);
    ASSERT_TRUE(no);
    EXPECT_EQ(no->toMs, 0xFFFFFFFFu);
    EXPECT_FALSE(ask(facts));
    EXPECT_EQ(prompt.texts().front(),
              "long.mp4 is 62 seconds long. Import only its first 20 seconds? (No imports all "
              "of it.)");
}

TEST_F(ImportCommands, FailOnAWrongCommandLine) {
    EXPECT_EQ(run(importGif, {}), kExitUsage);
    EXPECT_EQ(run(importWadCommand, {root.file("spray.wad"), root.file("spray.wad")}), kExitUsage);
    EXPECT_EQ(output, "");
}

// The highest number is used up: the import is refused instead of counting past it.
TEST_F(ImportCommands, RefuseAnImportWhenNoNumberIsLeft) {
    testing::writeFile(program / "convt/imports/x_i2147483647.pcx", "");
    EXPECT_EQ(run(importWadCommand, {root.file("spray.wad")}), kExitFailed);
    EXPECT_EQ(output, "");
    ASSERT_FALSE(prompt.shown().empty());
    EXPECT_EQ(prompt.shown().back().text,
              root.file("spray.wad") + ": " + import::kNoImportNumberLeft);
    EXPECT_EQ(
        std::distance(fs::directory_iterator(program / "convt/imports"), fs::directory_iterator()),
        1);
}

// Imports need no Steam: its absence is said, but does not fail the import.
TEST_F(ImportCommands, SucceedWithoutSteam) {
    fs::remove_all(home / ".local");
    EXPECT_EQ(run(importWadCommand, {root.file("spray.wad")}), kExitOk);
    EXPECT_EQ(output, imported("spray_i1.pcx"));
    EXPECT_FALSE(prompt.shown().empty());
}

// The dialog's GIF import is silent; the command names each failure on a line of its own.
TEST_F(ImportCommands, NameWhyAGifImportFailed) {
    EXPECT_EQ(run(importGif, {root.file("spray.wad")}), kExitFailed);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].caption + ": " + prompt.shown()[0].text,
              "tavrix: " + root.file("spray.wad") +
                  ": the clip cannot be read: Invalid data found when processing input");

    fs::remove(program / "convt/imports");
    EXPECT_EQ(run(importGif, {root.file("dance.gif")}), kExitFailed);
    EXPECT_EQ(output, "");
    ASSERT_EQ(prompt.shown().size(), 2u);
    EXPECT_TRUE(prompt.shown()[1].text.starts_with(
        (program / "convt/imports/dance_i1f000.gif").string() + ": cannot be written"))
        << prompt.shown()[1].text;
}

// The reason of the program's own is told in the player's language on the command line as well.
TEST_F(ImportCommands, TellTheirOwnReasonsInThePlayersLanguage) {
    testing::writeFile(
        program / "language.ini",
        testing::readFile(fs::path(TAVRIX_SOURCE_DIR) / "resources/languages/german.ini"));
    EXPECT_EQ(run(importGif, {root.file("spray.wad")}), kExitFailed);
    ASSERT_EQ(prompt.shown().size(), 1u);
    // FFmpeg's own words stay its own.
    EXPECT_EQ(prompt.shown()[0].text,
              root.file("spray.wad") +
                  ": der Clip kann nicht gelesen werden: Invalid data found when processing input");
}

TEST_F(ImportCommands, AreListedInTheCommandTable) {
    std::vector<std::string_view> names;
    for (const Command& command : allCommands())
        names.push_back(command.name);
    EXPECT_NE(std::find(names.begin(), names.end(), "import-gif"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "import-wad"), names.end());
}

} // namespace
} // namespace tavrix::app

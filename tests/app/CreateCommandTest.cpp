#include "app/cli/CreateCommand.h"
#include "app/cli/Command.h"
#include "app/core/AddWalk.h"
#include "config/IniFile.h"
#include "picture/FrameInspection.h"

#include "CreateCommandFixture.h"
#include "PictureMaking.h"
#include "SprayTree.h"
#include "sizing/SingleFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <tuple>

namespace tavrix::app {
namespace {

// The done message of the test's game (Counter-Strike: Source) ends with how to turn sprays on.
const std::string kTurnOn =
    "\n\nTo see sprays in this game, type cl_spraydisable 0 in its console.\nChoose the spray in "
    "the game under Options, Multiplayer.\n\nA changed spray reaches a server after you type "
    "retry in the console.";

namespace fs = std::filesystem;

class CreateCommand : public testing::CreateCommandFixture {};

TEST_F(CreateCommand, InstallsEveryPictureAsASprayAndPrintsItsPath) {
    const std::string first = picture("My Logo.png", 300, 100);
    testing::writePicture(program / "local.bmp", 64, 64);
    ASSERT_EQ(run({first, "local.bmp"}), kExitOk);
    EXPECT_EQ(output, spray("my.vtf") + "\n" + spray("local.vtf") + "\n");
    EXPECT_EQ(prompt.texts(),
              std::vector<std::string>{"Sprays done.\n\nNames:\nMy Logo.png: my" + kTurnOn});
    EXPECT_NE(testing::textureInfo(spray("my.vtf")).find("width: 256\nheight: 128\n"),
              std::string::npos);
    EXPECT_NE(testing::textureInfo(spray("local.vtf")).find("width: 64\n"), std::string::npos);
}

TEST_F(CreateCommand, MakesOneAnimatedSprayOfTheChosenFrameSize) {
    ASSERT_EQ(
        run({"--animated", "--frame-size", "64", "--account", "alice", "--game",
             "counter-strike source", picture("wave.png", 200, 200), picture("b.png", 32, 32)}),
        kExitOk);
    EXPECT_EQ(output, spray("wave_ani.vtf") + "\n");
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{std::string("Animation done.") + kTurnOn});
    const std::string info = testing::textureInfo(spray("wave_ani.vtf"));
    EXPECT_NE(info.find("width: 64\nheight: 64\n"), std::string::npos) << info;
    EXPECT_NE(info.find("frames: 2\n"), std::string::npos) << info;
}

// Each failure is told once, by its box as the dialog shows it, and "done" is not said then.
TEST_F(CreateCommand, EachFailureIsOneLineOfItsOwnAndTheRestIsNotCalledDone) {
    const std::string broken = (root.path() / "broken.png").string();
    testing::writeFile(broken, "not a picture");
    const std::string kept = picture("kept.png", 16, 16);
    testing::writeFile(spray("kept.vtf"), "old spray");
    fs::permissions(spray("kept.vtf"), fs::perms::owner_write, fs::perm_options::remove);
    prompt.addAnswer(platform::Answer::No);

    EXPECT_EQ(run({broken, picture("good.png", 16, 16), kept}), kExitFailed);

    EXPECT_EQ(output, spray("good.vtf") + "\n");
    EXPECT_EQ(prompt.captions(), (std::vector<std::string>{"tavrix", "Warning", "Error"}));
    ASSERT_EQ(prompt.shown().size(), 3u);
    EXPECT_EQ(prompt.shown()[0].text.rfind(broken + ": ", 0), 0u) << prompt.shown()[0].text;
    EXPECT_EQ(prompt.shown()[2].text, kept + ": " + std::strerror(EEXIST));
}

// On a terminal one line shows the picture in work and its step, rewritten in place; a question
// starts on an emptied line. Standard output is the same as without.
// Broken pictures that crash their third-party decoder (kept from a mutation run): the decoder
// program ends, Tavrix does not. `create` names each and builds the rest; Add takes them into
// the list like any picture whose header reads; the popup says why there is no preview. No file
// is touched.
std::vector<fs::path> crashingPictures() {
    std::vector<fs::path> files;
    for (const auto& entry :
         fs::directory_iterator(fs::path(TAVRIX_SOURCE_DIR) / "fuzz/decoder/must-fail"))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(CreateCommand, PicturesThatCrashTheirDecoderFailAloneAndAreLeftAsTheyWere) {
    std::vector<std::string> arguments;
    std::vector<std::string> contents;
    for (const fs::path& file : crashingPictures()) {
        const fs::path copy = root.path() / "pictures" / file.filename();
        fs::create_directories(copy.parent_path());
        fs::copy_file(file, copy);
        arguments.push_back(copy.string());
        contents.push_back(testing::readFile(copy));
    }
    ASSERT_FALSE(arguments.empty());
    arguments.insert(arguments.begin() + 1, picture("good.png", 16, 16));

    EXPECT_EQ(run(arguments), kExitFailed);

    EXPECT_EQ(output, spray("good.vtf") + "\n");
    ASSERT_EQ(prompt.shown().size(), arguments.size() - 1); // one line per crash, no "done"
    for (std::size_t i = 0, crash = 0; i < arguments.size(); ++i) {
        if (i == 1)
            continue;
        SCOPED_TRACE(arguments[i]);
        // Under AddressSanitizer its handler ends the decoder with a status instead.
        EXPECT_EQ(prompt.shown()[crash].text.rfind(
                      arguments[i] + ": the picture cannot be read: its decoder ", 0),
                  0u)
            << prompt.shown()[crash].text;
        EXPECT_EQ(testing::readFile(arguments[i]), contents[crash]);
        EXPECT_FALSE(fs::exists(spray(fs::path(arguments[i]).stem().string() + ".vtf")));
        ++crash;
    }
}

TEST(CrashingPictures, AddKeepsThemAndThePopupSaysWhyThereIsNoPreview) {
    std::vector<std::string> paths;
    for (const fs::path& file : crashingPictures())
        paths.push_back(file.string());
    const config::IniFile english(std::string(TAVRIX_SOURCE_DIR) + "/resources/language.ini");
    const AddWalk walk = walkAddedPictures(paths, english);
    EXPECT_EQ(walk.added, paths);
    EXPECT_TRUE(walk.refused.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const picture::FrameInspection seen = picture::inspectFrame(path, 64, 64);
        EXPECT_TRUE(seen.loaded);
        ASSERT_TRUE(seen.problem);
        EXPECT_EQ(
            seen.problem->line().rfind(path + ": the picture cannot be read: its decoder ", 0), 0u)
            << seen.problem->line();
        EXPECT_TRUE(seen.preview.pixels.empty());
    }
}

TEST_F(CreateCommand, AProgressTerminalShowsEachPictureAndStep) {
    std::FILE* terminal = std::tmpfile();
    ASSERT_NE(terminal, nullptr);
    // Asks on the terminal, as the command line's own prompt does.
    class TerminalAsker : public platform::Prompt {
    public:
        explicit TerminalAsker(std::FILE* terminal) : terminal_(terminal) {}
        void show(const platform::Message&) override {}
        platform::Answer ask(const platform::Message&) override {
            std::fputs("[asked]", terminal_);
            return platform::Answer::No;
        }

    private:
        std::FILE* terminal_;
    } asker(terminal);
    const std::string kept = picture("kept.png", 16, 16);
    testing::writeFile(spray("kept.vtf"), "old spray");
    fs::permissions(spray("kept.vtf"), fs::perms::owner_write, fs::perm_options::remove);
    const std::vector<std::string> pictures{picture("a.png", 16, 16), kept};
    {
        const testing::ScopedCurrentDir inProgram(program);
        const testing::ScopedInstallation installedThere(program);
        output = testing::captureOutput(
            [&](std::FILE* out) { createCommand(pictures, out, asker, terminal); });
    }
    EXPECT_EQ(output, spray("a.vtf") + "\n");
    std::string shown(4096, '\0');
    std::rewind(terminal);
    shown.resize(std::fread(shown.data(), 1, shown.size(), terminal));
    std::fclose(terminal);
    EXPECT_EQ(shown, "\r1/2 a.png: Preparing the picture\033[K\r1/2 a.png: Compiling the "
                     "texture\033[K\r1/2 a.png: Installing the spray\033[K\r2/2 kept.png: "
                     "Preparing the picture\033[K\r2/2 kept.png: Compiling the texture\033[K"
                     "\r2/2 kept.png: Installing the spray\033[K\r\033[K[asked]");
}

// A spray over the game's limit is installed and warned about in one line; every picture was
// made.
TEST_F(CreateCommand, ASprayOverTheLimitIsOneLineAndStillDone) {
    const std::string big = picture("big.png", 16, 16);
    testing::useStandInCompiler(program, "head -c 524289 /dev/zero > "
                                         "hl2/materials/animated/spray.vtf");
    EXPECT_EQ(run({big}), kExitFailed);
    EXPECT_EQ(output, spray("big.vtf") + "\n");
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{"The spray is too big.",
                                                        std::string("Sprays done.") + kTurnOn}));
}

// A picture whose spray would be over the limit is fitted by halving both sides, said before the
// build; --as-is keeps the size rule's size and warns. Pictures under the limit are untouched.
TEST_F(CreateCommand, SingleSpraysOverTheLimitAreFittedUnlessAsIs) {
    const std::string wide = picture("wide.png", 300, 100); // 256 x 128: 43856 bytes
    const std::string small = picture("small.png", 16, 16);
    ASSERT_EQ(run({"--fit-limit", "30000", wide, small}), kExitOk);
    EXPECT_EQ(output, spray("wide.vtf") + "\n" + spray("small.vtf") + "\n");
    const std::string fitted = testing::textureInfo(spray("wide.vtf"));
    EXPECT_NE(fitted.find("width: 128\nheight: 64\n"), std::string::npos) << fitted;
    const std::string line = "fit: " + wide + ": 128 x 64, " +
                             std::to_string(fs::file_size(spray("wide.vtf"))) +
                             " bytes (limit 30000)";
    EXPECT_EQ(prompt.texts(),
              (std::vector<std::string>{line, std::string("Sprays done.") + kTurnOn}));
    EXPECT_EQ(prompt.captions().front(), "tavrix");

    testing::ScriptedPrompt fresh;
    std::swap(prompt, fresh);
    // The game's own limit takes the picture as it is.
    ASSERT_EQ(run({wide}), kExitOk);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{std::string("Sprays done.") + kTurnOn});
    EXPECT_NE(testing::textureInfo(spray("wide.vtf")).find("width: 256\nheight: 128\n"),
              std::string::npos);
}

// The command line's own lines, its usage errors among them, come from the language file.
TEST_F(CreateCommand, SpeaksThePlayersLanguage) {
    fs::copy_file(fs::path(TAVRIX_SOURCE_DIR) / "resources/languages/german.ini",
                  program / "language.ini", fs::copy_options::overwrite_existing);
    const std::string wide = picture("wide.png", 300, 100);
    const struct {
        Arguments arguments;
        int status;
        std::string firstLine;
    } cases[] = {
        {{"--verbose", wide},
         kExitUsage,
         "create: unerwartetes Argument „--verbose“; Aufruf: tavrix create [--as-is"},
        {{"--animated", "--fit-limit", "30000", wide},
         kExitUsage,
         "create: --fit-limit gilt nur für animierte Spraylogos mit --fit; Aufruf: "},
        {{"--account", "nobody", wide}, kExitUsage, "unbekanntes Konto „nobody“"},
        {{"--fit-limit", "30000", wide}, kExitOk, "angepasst: " + wide + ": 128 x 64, "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstLine);
        testing::ScriptedPrompt fresh;
        std::swap(prompt, fresh);
        EXPECT_EQ(run(c.arguments), c.status);
        ASSERT_FALSE(prompt.texts().empty());
        EXPECT_TRUE(prompt.texts()[0].starts_with(c.firstLine)) << prompt.texts()[0];
    }
    EXPECT_TRUE(prompt.texts()[0].ends_with(" Bytes (Grenze 30000)")) << prompt.texts()[0];

    // The build's own reason for its failure too: a file stands where the logo folder belongs.
    fs::remove_all(logoFolder);
    testing::writeFile(logoFolder, "not a folder");
    testing::ScriptedPrompt fresh;
    std::swap(prompt, fresh);
    EXPECT_EQ(run({wide}), kExitFailed);
    EXPECT_EQ(prompt.texts(),
              std::vector<std::string>{logoFolder.string() + ": kann nicht angelegt werden (" +
                                       std::strerror(ENOTDIR) + ")"});
}

// --fit takes the fit window's first choice: the largest frame size that keeps 8 frames, at the
// smallest step that fits, said before the build.
TEST_F(CreateCommand, FitChoosesFrameSizeAndStepAndSaysSo) {
    Arguments arguments{"--animated", "--fit", "--fit-limit", "30000"};
    for (int i = 0; i < 40; ++i)
        arguments.push_back(picture("f" + std::to_string(100 + i) + ".png", 40, 40));
    ASSERT_EQ(run(arguments), kExitOk);
    EXPECT_EQ(output, spray("f100_ani.vtf") + "\n");
    EXPECT_EQ(prompt.texts(),
              (std::vector<std::string>{
                  "Fit: frame size 32, step 2, 20 of 40 frames, 28032 bytes (limit 30000)",
                  std::string("Animation done.") + kTurnOn}));
    EXPECT_EQ(fs::file_size(spray("f100_ani.vtf")), 28032u);
    const std::string info = testing::textureInfo(spray("f100_ani.vtf"));
    EXPECT_NE(info.find("width: 32\nheight: 32\n"), std::string::npos) << info;
    EXPECT_NE(info.find("frames: 20\n"), std::string::npos) << info;
}

// A spray within the limit the player chose is done, even above the game's 120 KB.
TEST_F(CreateCommand, FitToTheLargerLimitIsDoneWithoutAWarning) {
    testing::useStandInCompiler(program, "head -c 200000 /dev/zero > "
                                         "hl2/materials/animated/spray.vtf");
    EXPECT_EQ(run({"--animated", "--fit", "--fit-limit", "524288", picture("a.png", 16, 16)}),
              kExitOk);
    EXPECT_EQ(output, spray("a_ani.vtf") + "\n");
    ASSERT_EQ(prompt.texts().size(), 2u);
    EXPECT_EQ(prompt.texts()[1], std::string("Animation done.") + kTurnOn);
}

TEST_F(CreateCommand, FitFailsWhenNoFrameSizeFits) {
    EXPECT_EQ(run({"--animated", "--fit", "--fit-limit", "500", picture("a.png", 16, 16)}),
              kExitFailed);
    EXPECT_EQ(output, "");
    EXPECT_EQ(prompt.texts(),
              std::vector<std::string>{"No frame size fits 500 bytes; no spray was made."});
    EXPECT_FALSE(fs::exists(spray("a_ani.vtf")));
}

// The done message names the chosen game's setting that shows sprays, where it is known, and
// says how a changed spray reaches a server.
TEST_F(CreateCommand, TheDoneMessageNamesTheGamesSpraySetting) {
    const fs::path apps = home / ".local/share/Steam/steamapps";
    for (const auto& [id, name, folder] : {std::tuple{"440", "Team Fortress 2", "tf"},
                                           std::tuple{"500", "Left 4 Dead", "left4dead"}}) {
        fs::create_directories(apps / "common" / name / folder);
        testing::writeFile(apps / ("appmanifest_" + std::string(id) + ".acf"),
                           "\"AppState\" { \"name\" \"" + std::string(name) +
                               "\" \"StateFlags\" \"4\" \"installdir\" \"" + name + "\" }");
    }
    fs::create_directories(apps / "SourceMods/mymod");
    testing::writeFile(
        program / "language.ini",
        "[STATUS]\nSpraysTurnedOff=Type %1.\nSprayChoice=Pick it.\nSprayRetry=Retry.\n" +
            testing::readFile(program / "language.ini"));
    const std::string frame = picture("a.png", 16, 16);
    const struct {
        const char* game;
        const char* text;
    } cases[] = {
        {"Team Fortress 2", "Sprays done.\n\nType cl_spraydisable 0.\nPick it.\n\nRetry."},
        {"counter-strike source", "Sprays done.\n\nType cl_spraydisable 0.\nPick it.\n\nRetry."},
        {"Left 4 Dead", "Sprays done.\n\nType cl_playerspraydisable 0.\nPick it.\n\nRetry."},
        {"mymod", "Sprays done.\n\nRetry."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        testing::ScriptedPrompt fresh;
        std::swap(prompt, fresh);
        ASSERT_EQ(run({"--game", c.game, frame}), kExitOk);
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{c.text});
    }
}

// Pictures named in any script get names of their own in ASCII; the done message says which
// picture got which name.
TEST_F(CreateCommand, EverySprayOfOneBuildKeepsANameOfItsOwn) {
    const std::string cat = picture("кот.png", 16, 16);
    const std::string dog = picture("пёс.png", 16, 16);
    const std::string anger = picture("Ärger(1).png", 16, 16);
    const std::string again = (root.path() / "other" / "кот.png").string();
    testing::writePicture(again, 8, 8);
    ASSERT_EQ(run({cat, dog, anger, again}), kExitOk);
    EXPECT_EQ(output, spray("kot.vtf") + "\n" + spray("pes.vtf") + "\n" + spray("arger1.vtf") +
                          "\n" + spray("kot_2.vtf") + "\n");
    EXPECT_EQ(prompt.texts(),
              std::vector<std::string>{"Sprays done.\n\nNames:\nкот.png: kot\nпёс.png: "
                                       "pes\nÄrger(1).png: arger1\nкот.png: kot_2" +
                                       kTurnOn});
}

// A name written on a Latin-1 system reaches the build byte for byte; the spray's name keeps
// only what the game can load.
TEST_F(CreateCommand, ANameThatIsNotUtf8BuildsUnderItsOwnBytes) {
    ASSERT_EQ(run({picture("Caf\xE9.png", 16, 16)}), kExitOk);
    EXPECT_EQ(output, spray("caf.vtf") + "\n");
    EXPECT_FALSE(testing::textureInfo(spray("caf.vtf")).empty());
}

// A panorama whose side maps above the compiler's largest is built at that side; a picture
// above the picture limit is refused by name, as no spray can be made of it.
TEST_F(CreateCommand, LargeSidesAreCappedAndPicturesAboveTheLimitRefused) {
    const std::string huge = picture("huge.png", 4, 4);
    testing::claimSize(huge, 20000, 20000);
    EXPECT_EQ(run({"--as-is", picture("panorama.png", 7000, 300), huge}), kExitFailed);
    EXPECT_EQ(output, spray("panorama.vtf") + "\n");
    const std::string info = testing::textureInfo(spray("panorama.vtf"));
    EXPECT_NE(info.find("width: 4096\nheight: 256\n"), std::string::npos) << info;
    const std::string refusal =
        huge + ": the picture is 20000 x 20000 pixels, more than 16384 pixels a side or 128 "
               "megapixels";
    const std::vector<std::string> texts = prompt.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), refusal), texts.end());
    EXPECT_FALSE(fs::exists(spray("huge.vtf")));
}

TEST_F(CreateCommand, WrongCommandLinesAndUnknownChoicesAreUsageErrors) {
    const std::string frame = picture("a.png", 16, 16);
    const std::vector<Arguments> wrong{{},
                                       {"--animated"},
                                       {"--frame-size", "3", "--animated", frame},
                                       {"--frame-size", "64", frame},
                                       {"--account"},
                                       {"--verbose", frame},
                                       {"--fit", frame},
                                       {"--animated", "--fit", "--frame-size", "64", frame},
                                       {"--animated", "--fit-limit", "30000", frame},
                                       {"--animated", "--fit", "--fit-limit", "0", frame},
                                       {"--animated", "--fit", "--fit-limit", "120k", frame},
                                       {"--animated", "--fit", "--fit-limit"},
                                       {"--fit-limit", "50", frame},
                                       {"--as-is", "--fit-limit", "30000", frame},
                                       {"--as-is", "--animated", frame},
                                       {"--account", "nobody", frame},
                                       {"--game", "half-life 3", frame}};
    for (const Arguments& arguments : wrong) {
        testing::ScriptedPrompt fresh;
        std::swap(prompt, fresh);
        EXPECT_EQ(run(arguments), kExitUsage) << ::testing::PrintToString(arguments);
        EXPECT_EQ(output, "");
        EXPECT_EQ(prompt.shown().size(), 1u);
    }
    EXPECT_FALSE(fs::exists(logoFolder));
    // A limit below the smallest spray names that spray's size.
    testing::ScriptedPrompt fresh;
    std::swap(prompt, fresh);
    EXPECT_EQ(run({"--fit-limit", "50", frame}), kExitUsage);
    ASSERT_EQ(prompt.texts().size(), 1u);
    EXPECT_NE(prompt.texts()[0].find("at least " + std::to_string(sizing::smallestSprayBytes()) +
                                     " bytes"),
              std::string::npos)
        << prompt.texts()[0];
    const auto commands = allCommands();
    EXPECT_NE(std::find_if(commands.begin(), commands.end(),
                           [](const Command& command) { return command.name == "create"; }),
              commands.end());
}

} // namespace
} // namespace tavrix::app

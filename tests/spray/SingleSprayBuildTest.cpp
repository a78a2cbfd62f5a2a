#include "SprayBuildFixture.h"

#include "platform/FolderLock.h"
#include "platform/ProgramName.h"
#include "sizing/SpraySize.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace tavrix::spray {
namespace {

using platform::MessageIcon;
using platform::Owner;

// Adds nothing to SprayBuildFixture, whose folders, pictures and helpers the tests use.
class SingleSprayBuild : public SprayBuildFixture {};

// The cases show the naming. "My Logo.png" gives my, "cool-spray.final.bmp" gives cool and
// "..hello.tga" gives hello: leading dots are skipped, the name stops at a space, dash or dot, and
// it is lower-cased.
TEST_F(SingleSprayBuild, TurnsEveryPictureIntoASprayInTheLowerCaseLogoFolder) {
    // A folder of another case is left alone: the games do not look into it.
    fs::create_directories(gameFolder / "materials/VGUI/logos");
    const std::vector<std::string> frames{picture("My Logo.png", 300, 100),
                                          picture("cool-spray.final.bmp", 64, 64),
                                          picture("..hello.tga", 1, 1)};
    // The pictures' bytes are kept so the end can show the build left its sources unchanged.
    std::vector<std::string> before;
    for (const std::string& frame : frames)
        before.push_back(testing::readFile(frame));

    const BuildReport report = single(frames);

    EXPECT_TRUE(report.complete);
    EXPECT_EQ(report.installed,
              (std::vector<std::string>{spray("my.vtf"), spray("cool.vtf"), spray("hello.vtf")}));
    EXPECT_TRUE(prompt.shown().empty());
    // 300 x 100 is compiled from a 256 x 128 Targa.
    const std::string info = testing::textureInfo(spray("my.vtf"));
    EXPECT_NE(info.find("width: 256\nheight: 128\n"), std::string::npos) << info;
    EXPECT_NE(testing::textureInfo(spray("hello.vtf")).find("width: 1\nheight: 1\n"),
              std::string::npos);
    EXPECT_EQ(testing::readFile(spray("my.vmt")), expectedMaterial("my"));
    EXPECT_EQ(testing::readFile(spray("my.vmt")).size(), 96u);
    EXPECT_EQ(testing::readFile(spray("cool.vmt")), expectedMaterial("cool"));
    // The VGUI folder stays empty, because sprays go only to the lower-case path.
    EXPECT_TRUE(fs::is_empty(gameFolder / "materials/VGUI/logos"));
    EXPECT_EQ(testing::workTreeFiles(program), std::vector<std::string>{});
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_EQ(testing::readFile(frames[i]), before[i]) << frames[i];
}

// Left 4 Dead's games keep sprays in logos/custom, and their materials name it.
TEST_F(SingleSprayBuild, ACustomLogoFolderIsMadeAndNamedInTheMaterial) {
    // A logo folder one level down is created, and the material names the spray as custom\tag,
    // with a backslash.
    BuildRequest custom = request({picture("Tag.png", 16, 16)});
    custom.logoFolder = gameFolder.string() + "/materials/vgui/logos/custom";
    const BuildReport report = createSingleSprays(custom, languageReader, prompt);
    EXPECT_EQ(report.installed, std::vector<std::string>{spray("custom/tag.vtf")});
    EXPECT_EQ(testing::readFile(spray("custom/tag.vmt")), expectedMaterial("custom\\tag"));
}

// Within one build a later picture of an earlier one's name gets "_2", "_3", ...; a spray of an
// earlier build is still replaced.
TEST_F(SingleSprayBuild, PicturesGivingTheSameNameGetNamesOfTheirOwn) {
    // my.vtf from an earlier build is replaced by the first picture. Only names repeated within
    // this build get _2 and _3.
    testing::writeFile(spray("my.vtf"), "earlier build");
    const std::vector<std::string> frames{picture("a/my logo.png", 32, 32),
                                          picture("b/my-other.jpg", 64, 64),
                                          picture("c/my.png", 16, 16)};
    const BuildReport report = single(frames);
    EXPECT_EQ(report.installed,
              (std::vector<std::string>{spray("my.vtf"), spray("my_2.vtf"), spray("my_3.vtf")}));
    // report.pictures keeps the pictures in request order.
    EXPECT_EQ(report.pictures, frames);
    EXPECT_NE(testing::textureInfo(spray("my.vtf")).find("width: 32\n"), std::string::npos);
    EXPECT_NE(testing::textureInfo(spray("my_2.vtf")).find("width: 64\n"), std::string::npos);
    EXPECT_EQ(testing::readFile(spray("my_3.vmt")), expectedMaterial("my_3"));
    EXPECT_TRUE(prompt.shown().empty());
}

// A picture over the limit is built at the largest halving of its sides that fits, decoded no
// larger than that; one marked as it is keeps the size rule's sides.
TEST_F(SingleSprayBuild, PicturesOverTheLimitAreFittedUnlessBuiltAsTheyAre) {
    const std::vector<std::string> frames{
        picture("wide.png", 300, 100), picture("kept.png", 300, 100), picture("small.png", 16, 16)};
    BuildRequest fitted = request(frames);
    fitted.sizeLimit = 30000; // 256 x 128 is 43856 bytes
    // The first picture is fitted and the second kept at the size rule's 256 × 128. The 16 × 16
    // picture fits the limit as it is.
    fitted.asIs = {false, true};
    const BuildReport report = createSingleSprays(fitted, languageReader, prompt);
    EXPECT_EQ(report.installed,
              (std::vector<std::string>{spray("wide.vtf"), spray("kept.vtf"), spray("small.vtf")}));
    // At 43856 bytes, 256 × 128 is over 30000, so the halving 128 × 64 is built and must come in
    // under the limit.
    EXPECT_NE(testing::textureInfo(spray("wide.vtf")).find("width: 128\nheight: 64\n"),
              std::string::npos);
    EXPECT_LE(fs::file_size(spray("wide.vtf")), 30000u);
    EXPECT_NE(testing::textureInfo(spray("kept.vtf")).find("width: 256\nheight: 128\n"),
              std::string::npos);
    EXPECT_NE(testing::textureInfo(spray("small.vtf")).find("width: 16\nheight: 16\n"),
              std::string::npos);
    // Only the picture kept as it is is over the limit.
    ASSERT_EQ(report.warnings.size(), 1u);
    EXPECT_EQ(report.warnings[0].file, frames[1]);
}

// Each storage is fitted to the largest sides it allows under the limit, and the spray is exactly
// as large as the size truth says for it.
TEST_F(SingleSprayBuild, EachFormatIsFittedToTheLargestSidesItAllows) {
    struct Case {
        compiler::TextureFormat format;
        const char* sides;
        const char* format_info;
    };
    // Under 50000 bytes, DXT5 and DXT1 keep 256 × 128. BGRA8888 stores four bytes a pixel and must
    // halve to 128 × 64.
    const Case cases[] = {
        {compiler::TextureFormat::Standard, "width: 256\nheight: 128\n", "DXT5 (15)"},
        {compiler::TextureFormat::Sharp, "width: 128\nheight: 64\n", "BGRA8888 (12)"},
        {compiler::TextureFormat::Opaque, "width: 256\nheight: 128\n", "DXT1 (13)"},
    };
    const std::vector<std::string> frames{picture("wide.png", 300, 100)};
    for (const Case& c : cases) {
        SCOPED_TRACE(compiler::textureFormatName(c.format));
        BuildRequest chosen = request(frames);
        chosen.sizeLimit = 50000; // 256 x 128: 43856 bytes in DXT5, 174,832 plain
        chosen.format = c.format;
        const BuildReport report = createSingleSprays(chosen, languageReader, prompt);
        ASSERT_EQ(report.installed, std::vector<std::string>{spray("wide.vtf")});
        const std::string info = testing::textureInfo(spray("wide.vtf"));
        EXPECT_NE(info.find(c.sides), std::string::npos) << info;
        EXPECT_NE(info.find(std::string("high-res format: ") + c.format_info), std::string::npos);
        // builtSize is the size truth: the file must be exactly the bytes it gives for the same
        // picture, limit and format.
        const auto size =
            sizing::builtSize({.picture = {300, 100}, .limit = 50000, .format = c.format});
        EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(spray("wide.vtf"))), size.bytes);
        EXPECT_TRUE(report.warnings.empty());
    }
}

// The old my.vtf is made read-only, and the answer No keeps it. The question box comes first, then
// an error box with no owner window. Both old files stay as they were and the work tree is
// emptied.
TEST_F(SingleSprayBuild, AReadOnlySprayKeptAtTheQuestionStaysAndGivesTheErrorBox) {
    testing::writeFile(spray("my.vtf"), "old spray");
    testing::writeFile(spray("my.vmt"), "old material");
    fs::permissions(spray("my.vtf"), fs::perms::owner_write, fs::perm_options::remove);
    prompt.addAnswer(platform::Answer::No);

    const BuildReport report = single({picture("my.png", 16, 16)});

    EXPECT_FALSE(report.complete);
    EXPECT_TRUE(report.installed.empty());
    ASSERT_EQ(prompt.shown().size(), 2u);
    EXPECT_EQ(prompt.shown()[0].text, "my.vtf is read olny. Do you want delete it?");
    const platform::Message& error = prompt.shown()[1];
    // Named, as the picture of a batch that failed.
    EXPECT_EQ(error.text, (pictures / "my.png").string() + ": " + std::strerror(EEXIST));
    EXPECT_EQ(error.caption, "Error");
    EXPECT_EQ(error.icon, MessageIcon::Error);
    EXPECT_EQ(error.owner, Owner::None);
    EXPECT_EQ(testing::readFile(spray("my.vtf")), "old spray");
    EXPECT_EQ(testing::readFile(spray("my.vmt")), "old material");
    EXPECT_EQ(testing::workTreeFiles(program), std::vector<std::string>{});
}

// A picture that cannot be read is named in a warning and left out; the next picture is built
// from its own pixels.
TEST_F(SingleSprayBuild, APictureThatCannotBeReadIsNamedAndSkipped) {
    // broken.png holds text and gone.png does not exist. Both are named in exclamation boxes and
    // listed as failures in their order, while first.png and last.png are built.
    const std::string broken = (pictures / "broken.png").string();
    testing::writeFile(broken, "not a picture");
    const std::string missing = (pictures / "gone.png").string();
    const BuildReport report =
        single({picture("first.png", 64, 64), broken, missing, picture("last.png", 32, 32)});

    EXPECT_EQ(report.installed, (std::vector<std::string>{spray("first.vtf"), spray("last.vtf")}));
    ASSERT_EQ(prompt.shown().size(), 2u);
    for (const platform::Message& message : prompt.shown()) {
        EXPECT_EQ(message.caption, platform::programName());
        EXPECT_EQ(message.icon, MessageIcon::Exclamation);
        EXPECT_EQ(message.owner, Owner::MainWindow);
    }
    EXPECT_EQ(prompt.shown()[0].text.rfind(broken + ": ", 0), 0u) << prompt.shown()[0].text;
    EXPECT_EQ(prompt.shown()[1].text.rfind(missing + ": ", 0), 0u) << prompt.shown()[1].text;
    ASSERT_EQ(report.failures.size(), 2u);
    EXPECT_EQ(report.failures[1].file, missing);
    EXPECT_FALSE(fs::exists(spray("broken.vtf")));
    // last.vtf is 32 wide, so it was built from its own picture and not from anything the failed
    // pictures left behind.
    EXPECT_NE(testing::textureInfo(spray("last.vtf")).find("width: 32\n"), std::string::npos);
    EXPECT_EQ(testing::workTreeFiles(program), std::vector<std::string>{});
}

// An empty game folder and one that does not exist are both refused with one exclamation box.
// Nothing is created: not the missing game's folder, and not the logo path under the root that an
// empty game folder would give.
TEST_F(SingleSprayBuild, AChoiceWithoutAGameFolderIsRefusedBeforeAnythingIsWritten) {
    const std::string frame = picture("my.png", 16, 16);
    for (const std::string& game : {std::string(), (home / "no such game").string()}) {
        testing::ScriptedPrompt fresh;
        std::swap(prompt, fresh);
        BuildRequest refused = request({frame});
        refused.gameFolder = game;
        refused.logoFolder = game.empty() ? std::string() : game + "/materials/vgui/logos";
        const BuildReport report = createSingleSprays(refused, languageReader, prompt);
        EXPECT_FALSE(report.complete);
        EXPECT_TRUE(report.installed.empty());
        ASSERT_EQ(prompt.shown().size(), 1u) << game;
        EXPECT_EQ(prompt.shown()[0].icon, MessageIcon::Exclamation);
    }
    EXPECT_FALSE(fs::exists(home / "no such game"));
    EXPECT_FALSE(fs::exists("/materials/vgui/logos/my.vtf"));
}

// A name of only separators falls back to "spray", so no ".vtf" with an empty name appears. An
// animation in the same case is named "_ani".
TEST_F(SingleSprayBuild, AFileNameWithoutASprayNameGivesASoundName) {
    const std::string frame = picture("x.png", 16, 16);
    const std::string separators = (pictures / "-.-").string();
    fs::rename(frame, separators);
    const BuildReport report = single({separators});
    EXPECT_EQ(report.installed, std::vector<std::string>{spray("spray.vtf")});
    EXPECT_EQ(testing::readFile(spray("spray.vmt")), expectedMaterial("spray"));
    EXPECT_FALSE(fs::exists(spray(".vtf")));
}

// A spray that is not made leaves the old one of its name byte for byte, material included, and
// no material appears without its texture.
TEST_F(SingleSprayBuild, ASprayNotMadeKeepsTheOldOneAndWritesNoMaterial) {
    // Two compiler failures. One prints its own error, and the work-tree path in it is replaced by
    // the user's picture. The other exits 0 without a texture and fails when the missing spray.vtf
    // is measured. Each is run with and without an old spray of the name.
    const std::string frame = picture("my.png", 16, 16);
    // The box names the user's picture, never the work tree's file.
    const struct {
        const char* compiler;
        std::string text;
        std::string failure;
    } cases[] = {
        {"echo 'vtex: hl2/materialsrc/animated/spray.tga: too odd to compile' >&2\nexit 1",
         frame + ": too odd to compile", frame + ": too odd to compile"},
        {"exit 0",
         frame + ": the texture compiler left no texture: " + program.string() +
             "/convt/hl2/materials/animated/spray.vtf: cannot be measured (" +
             std::strerror(ENOENT) + ")",
         frame + ": the texture compiler left no texture: " + program.string() +
             "/convt/hl2/materials/animated/spray.vtf: cannot be measured (" +
             std::strerror(ENOENT) + ")"},
    };
    for (const auto& c : cases) {
        for (const bool oldSpray : {true, false}) {
            testing::ScriptedPrompt fresh;
            std::swap(prompt, fresh);
            // Each run starts without a logo folder, so the only old files are the ones this run
            // writes.
            fs::remove_all(logoFolder);
            if (oldSpray) {
                testing::writeFile(spray("my.vtf"), "old spray");
                testing::writeFile(spray("my.vmt"), "old material");
            }
            testing::useStandInCompiler(program, c.compiler);
            const BuildReport report = single({frame});
            EXPECT_EQ(prompt.texts(), std::vector<std::string>{c.text});
            EXPECT_EQ(prompt.captions(), std::vector<std::string>{"Error"});
            EXPECT_TRUE(report.installed.empty());
            ASSERT_EQ(report.failures.size(), 1u);
            EXPECT_EQ(report.failures[0].line(), c.failure);
            if (oldSpray) {
                EXPECT_EQ(testing::readFile(spray("my.vtf")), "old spray");
                EXPECT_EQ(testing::readFile(spray("my.vmt")), "old material");
            } else {
                // Without an old spray the folder stays empty, since no material is written
                // without its texture.
                EXPECT_TRUE(fs::is_empty(logoFolder)) << c.compiler;
            }
            EXPECT_EQ(testing::workTreeFiles(program), std::vector<std::string>{});
        }
    }
}

// One build at a time per program directory: they would compile each other's pictures. The
// work tree stays held while the compiler runs.
TEST_F(SingleSprayBuild, ABuildHoldsTheWorkTreeAndASecondOneIsRefusedAtOnce) {
    const std::string frame = picture("my.png", 16, 16);
    testing::useStandInCompiler(program, "flock -n . true && echo free > ../lock || "
                                         "echo held > ../lock\nhead -c 100 /dev/zero > "
                                         "hl2/materials/animated/spray.vtf");
    EXPECT_TRUE(single({frame}).complete);
    EXPECT_EQ(testing::readFile(program / "lock"), "held\n");

    // With the test holding convt's lock, both kinds of build refuse at once with the busy box and
    // write nothing, not even the logo folder.
    const auto held = platform::FolderLock::take((program / "convt").string());
    ASSERT_TRUE(held.ok());
    fs::remove_all(logoFolder);
    const std::string busy = program.string() + ": another spray is being built with this "
                                                "program folder; try again when it is done";
    for (const bool animatedBuild : {false, true}) {
        testing::ScriptedPrompt fresh;
        std::swap(prompt, fresh);
        const BuildReport report = animatedBuild ? animated({frame}) : single({frame});
        EXPECT_TRUE(report.installed.empty());
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{busy});
        EXPECT_EQ(prompt.shown()[0].icon, MessageIcon::Exclamation);
    }
    EXPECT_FALSE(fs::exists(logoFolder));
}

// A compile is waited for until the compiler ends, however long that is, not for a fixed while:
// the spray is the compiler's whole output.
TEST_F(SingleSprayBuild, ASlowCompilerIsWaitedForUntilItEnds) {
    // The build runs on its own thread. The pid file's appearance shows the compiler is running,
    // and writing the release file lets it end with a 5000-byte spray.
    const fs::path pidFile = root.path() / "compiler.pid";
    const fs::path release = root.path() / "release";
    testing::useCompilerHeldUntil(program, pidFile, release, 5000);
    const std::string slow = picture("slow.png", 16, 16);
    BuildReport report;
    std::thread build([&] { report = single({slow}); });
    // started is asserted only after join, because an ASSERT returning earlier would destroy a
    // joinable std::thread and end the program.
    const bool started = testing::appears(pidFile);
    testing::writeFile(release, "");
    build.join();
    ASSERT_TRUE(started);
    EXPECT_TRUE(report.complete);
    EXPECT_EQ(fs::file_size(spray("slow.vtf")), 5000u);
}

TEST_F(SingleSprayBuild, ACompilerThatDoesNotEndIsStoppedAndItsSprayFails) {
    // A 300 ms limit against a 60 s sleep: the compiler is stopped, the error box names the
    // picture and the limit in ms, and no spray is left.
    testing::useStandInCompiler(program, "exec sleep 60");
    BuildRequest hanging = request({picture("stuck.png", 16, 16)});
    hanging.compilerTimeLimit = std::chrono::milliseconds(300);
    const BuildReport report = createSingleSprays(hanging, languageReader, prompt);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{hanging.framePaths.front() +
                                                       ": the texture compiler did not finish "
                                                       "within 300 ms and was stopped"});
    EXPECT_EQ(prompt.captions(), std::vector<std::string>{"Error"});
    EXPECT_TRUE(report.installed.empty());
    EXPECT_FALSE(fs::exists(spray("stuck.vtf")));
}

// The warning's text names the spray's size and the game's limit.
TEST_F(SingleSprayBuild, WarnsAboutSpraysOverTheLimitAndKeepsThem) {
    // A language file of the test's own, so %1 and %2 show the spray's bytes and the limit.
    testing::writeFile(program / "language.ini",
                       "[ERROR]\nWrongSprayfileSize=The spray is %1 bytes, the limit %2.\n");
    languageReader.SetPath((program / "language.ini").string());
    const std::string frame = picture("big.png", 16, 16);
    // At 524288 bytes no box is shown. One byte more brings the warning box, and the spray is
    // installed either way.
    for (const int size : {524288, 524289}) {
        testing::ScriptedPrompt fresh;
        std::swap(prompt, fresh);
        testing::useStandInCompiler(program, "head -c " + std::to_string(size) +
                                                 " /dev/zero > hl2/materials/animated/spray.vtf");
        const BuildReport report = single({frame});
        EXPECT_EQ(fs::file_size(spray("big.vtf")), std::uintmax_t(size));
        if (size == 524288) {
            EXPECT_TRUE(prompt.shown().empty());
            continue;
        }
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown()[0].text, "The spray is 524289 bytes, the limit 524288.");
        EXPECT_EQ(prompt.shown()[0].caption, platform::programName());
        EXPECT_EQ(prompt.shown()[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(prompt.shown()[0].owner, Owner::MainWindow);
        EXPECT_EQ(report.installed, std::vector<std::string>{spray("big.vtf")});
    }
}

} // namespace
} // namespace tavrix::spray

#include "SprayBuildFixture.h"

#include "platform/ProgramName.h"

#include <gtest/gtest.h>

namespace tavrix::spray {
namespace {

using platform::MessageIcon;
using platform::Owner;

// Adds to the shared spray fixture a way to keep the compiler's input, which the build removes
// from its work tree afterwards.
class AnimatedSprayBuild : public SprayBuildFixture {
protected:
    // A stand-in compiler that keeps a copy of its input folder and writes `size` bytes.
    fs::path captureCompilerInput(int size = 1000) {
        // The copy target sits under the test's root folder, not among the compiler's input files.
        const fs::path captured = root.path() / "captured";
        fs::create_directories(captured);
        // The script copies the frames and spray.txt while they still exist. It then writes `size`
        // zero bytes where the build looks for the compiled texture.
        testing::useStandInCompiler(program, "cp hl2/materialsrc/animated/* '" + captured.string() +
                                                 "'\nhead -c " + std::to_string(size) +
                                                 " /dev/zero > hl2/materials/animated/spray.vtf");
        return captured;
    }
};

// The frame side follows the first picture (200 gives 256) unless a frame size is chosen. With 0,
// the three 256 × 256 frames pass kSprayLimit and the warning is shown. With 64 they fit and no
// box appears. Both cases install wave_ani.vtf with all three frames.
TEST_F(AnimatedSprayBuild, AllPicturesBecomeFramesOfTheFirstPicturesSize) {
    const std::vector<std::string> frames{picture("wave.png", 200, 200), picture("b.png", 64, 64),
                                          picture("c.bmp", 300, 120)};
    // Three frames of 256 x 256 are over a game's 120 KB: installed with the warning.
    const struct {
        int chosenFrameSize;
        const char* size;
        std::vector<std::string> messages;
    } cases[] = {{0, "width: 256\nheight: 256\n", {"The animation is too big."}},
                 {64, "width: 64\nheight: 64\n", {}}};
    for (const auto& c : cases) {
        // A fresh prompt for each case, so the boxes of the first case are not counted in the
        // second.
        testing::ScriptedPrompt fresh;
        std::swap(prompt, fresh);
        BuildRequest older = request(frames, c.chosenFrameSize);
        older.sizeLimit = sizing::kSprayLimit;
        const BuildReport report = createAnimatedSpray(older, languageReader, prompt);
        EXPECT_EQ(prompt.texts(), c.messages);
        EXPECT_EQ(report.installed, std::vector<std::string>{spray("wave_ani.vtf")});
        const std::string info = testing::textureInfo(spray("wave_ani.vtf"));
        EXPECT_NE(info.find(c.size), std::string::npos) << info;
        EXPECT_NE(info.find("frames: 3\n"), std::string::npos) << info;
        EXPECT_EQ(testing::readFile(spray("wave_ani.vmt")), expectedMaterial("wave_ani"));
        // After each build the work tree must hold no files.
        EXPECT_EQ(testing::workTreeFiles(program), std::vector<std::string>{});
    }
}

// Frames are numbered from 001 in the order given, and spray.txt names frames 1 to 3, separated by
// CRLF. Every Targa is 256 × 256, which is the side of the first picture's 200, even for the 64
// and 300 × 120 pictures.
TEST_F(AnimatedSprayBuild, TheCompilerSeesTheNumberedFramesAndTheirRange) {
    const fs::path captured = captureCompilerInput();
    animated({picture("a.png", 200, 200), picture("b.png", 64, 64), picture("c.png", 300, 120)});
    EXPECT_EQ(testing::readFile(captured / "spray.txt"),
              "\"startframe\" \"1\"\r\n\"endframe\" \"3\"");
    for (const char* frame : {"spray001.tga", "spray002.tga", "spray003.tga"}) {
        const std::string targa = testing::readFile(captured / frame);
        // The Targa header is 18 bytes: width and height are little-endian at offsets 12 and 14,
        // and bits per pixel are at 16.
        ASSERT_GE(targa.size(), 18u) << frame;
        // Width, height and bits per pixel of the Targa header.
        EXPECT_EQ(std::uint8_t(targa[12]) | std::uint8_t(targa[13]) << 8, 256) << frame;
        EXPECT_EQ(std::uint8_t(targa[14]) | std::uint8_t(targa[15]) << 8, 256) << frame;
        EXPECT_EQ(int(targa[16]), 32) << frame;
    }
    // No temp.tga may be left among the files the compiler is given.
    EXPECT_FALSE(fs::exists(captured / "temp.tga"));
}

// A bad frame takes no number: the range names only frames that exist, and the animation is
// still made.
TEST_F(AnimatedSprayBuild, APictureThatCannotBeReadUsesUpNoFrameNumber) {
    const fs::path captured = captureCompilerInput();
    const std::string broken = (pictures / "broken.png").string();
    testing::writeFile(broken, "not a picture");
    // The broken picture is listed twice. The two readable ones still become frames 001 and 002,
    // so endframe is 2 and no frame 003 exists.
    const BuildReport report =
        animated({broken, picture("wave.png", 32, 32), broken, picture("b.png", 16, 16)});
    EXPECT_EQ(report.installed, std::vector<std::string>{spray("wave_ani.vtf")});
    EXPECT_EQ(testing::readFile(captured / "spray.txt"),
              "\"startframe\" \"1\"\r\n\"endframe\" \"2\"");
    EXPECT_TRUE(fs::exists(captured / "spray002.tga"));
    EXPECT_FALSE(fs::exists(captured / "spray003.tga"));
    // Two boxes are shown, and the first begins with the broken picture's path and a colon.
    ASSERT_EQ(prompt.shown().size(), 2u);
    EXPECT_EQ(prompt.shown()[0].text.rfind(broken + ": ", 0), 0u);
    EXPECT_EQ(prompt.shown()[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(testing::workTreeFiles(program), std::vector<std::string>{});
}

// A thousand copies of one picture is one past the limit. The build refuses with a single box
// before the logo folder or any work file is made.
TEST_F(AnimatedSprayBuild, MoreThan999FramesAreRefusedBeforeAnythingIsWritten) {
    const std::vector<std::string> frames(1000, picture("a.png", 16, 16));
    const BuildReport report = animated(frames);
    EXPECT_TRUE(report.installed.empty());
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_NE(prompt.shown()[0].text.find("at most 999 frames"), std::string::npos);
    EXPECT_FALSE(fs::exists(logoFolder));
    EXPECT_EQ(testing::workTreeFiles(program), std::vector<std::string>{});
}

// Measured against the chosen game's limit.
TEST_F(AnimatedSprayBuild, WarnsAboutAnimationsOverTheLimitAndInstallsThem) {
    // Each limit is tried at its exact value and one byte over. At 122880 or 524288 bytes nothing
    // is shown. One byte more gives the warning box, the spray is still installed, and
    // report.complete is false.
    const std::string frame = picture("big.png", 16, 16);
    const struct {
        std::int64_t chosenLimit;
        int size;
        bool warned;
    } cases[] = {{sizing::kSprayLimit, 122880, false},
                 {sizing::kSprayLimit, 122881, true},
                 {sizing::kGameClientLimit, 524288, false},
                 {sizing::kGameClientLimit, 524289, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.chosenLimit) + " " + std::to_string(c.size));
        testing::ScriptedPrompt fresh;
        std::swap(prompt, fresh);
        captureCompilerInput(c.size);
        BuildRequest limited = request({frame}, 0);
        limited.sizeLimit = c.chosenLimit;
        const BuildReport report = createAnimatedSpray(limited, languageReader, prompt);
        EXPECT_EQ(fs::file_size(spray("big_ani.vtf")), std::uintmax_t(c.size));
        EXPECT_EQ(report.installed, std::vector<std::string>{spray("big_ani.vtf")});
        EXPECT_EQ(report.complete, !c.warned);
        if (!c.warned) {
            EXPECT_TRUE(prompt.shown().empty());
            continue;
        }
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown()[0].text, "The animation is too big.");
        EXPECT_EQ(prompt.shown()[0].caption, "Warning");
        EXPECT_EQ(prompt.shown()[0].icon, MessageIcon::Exclamation);
        EXPECT_EQ(prompt.shown()[0].owner, Owner::MainWindow);
    }
}

// A file named "-.-" holds only separators and gives no spray name, so the animation is called
// "_ani" and its material names "_ani".
TEST_F(AnimatedSprayBuild, AFirstFrameWithoutASprayNameGivesAni) {
    const std::string frame = picture("x.png", 16, 16);
    const std::string separators = (pictures / "-.-").string();
    fs::rename(frame, separators);
    const BuildReport report = animated({separators, picture("wave.png", 16, 16)});
    EXPECT_EQ(report.installed, std::vector<std::string>{spray("_ani.vtf")});
    EXPECT_EQ(testing::readFile(spray("_ani.vmt")), expectedMaterial("_ani"));
}

} // namespace
} // namespace tavrix::spray

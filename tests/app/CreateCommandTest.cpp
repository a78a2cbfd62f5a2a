#include "app/cli/CreateCommand.h"
#include "app/cli/Command.h"

#include "CommandFixture.h"
#include "PictureMaking.h"
#include "SprayTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace tavrix::app {
namespace {

namespace fs = std::filesystem;

// Runs `tavrix create` in a prepared program directory with the real compiler, and a Steam tree
// under a temporary HOME.
class CreateCommand : public testing::CommandFixture {
protected:
    CreateCommand() {
        testing::prepareProgramDirectory(program);
        logoFolder = testing::prepareSteamTree(home) / "materials/vgui/logos";
    }

    std::string picture(const std::string& name, int width, int height) {
        const fs::path path = root.path() / "pictures" / name;
        testing::writePicture(path, width, height);
        return path.string();
    }

    int run(const Arguments& arguments) { return CommandFixture::run(createCommand, arguments); }

    std::string spray(const std::string& name) const { return (logoFolder / name).string(); }

    fs::path logoFolder;
};

TEST_F(CreateCommand, InstallsEveryPictureAsASprayAndPrintsItsPath) {
    const std::string first = picture("My Logo.png", 300, 100);
    testing::writePicture(program / "local.bmp", 64, 64);
    ASSERT_EQ(run({first, "local.bmp"}), kExitOk);
    EXPECT_EQ(output, spray("my.vtf") + "\n" + spray("local.vtf") + "\n");
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Sprays done."});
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
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Animation done."});
    const std::string info = testing::textureInfo(spray("wave_ani.vtf"));
    EXPECT_NE(info.find("width: 64\nheight: 64\n"), std::string::npos) << info;
    EXPECT_NE(info.find("frames: 2\n"), std::string::npos) << info;
}

TEST_F(CreateCommand, AFailedPictureFailsTheCommandWithALineOfItsOwn) {
    const std::string broken = (root.path() / "broken.png").string();
    testing::writeFile(broken, "not a picture");
    EXPECT_EQ(run({broken, picture("good.png", 16, 16)}), kExitFailed);
    EXPECT_EQ(output, spray("good.vtf") + "\n");
    // The build's warning, the command's own line, the confirmation.
    ASSERT_EQ(prompt.shown().size(), 3u);
    EXPECT_EQ(prompt.shown()[1].caption, "tavrix");
    EXPECT_EQ(prompt.shown()[1].text.rfind(broken + ": ", 0), 0u) << prompt.shown()[1].text;
}

// A name written on a Latin-1 system reaches the build byte for byte, and so does the spray's.
TEST_F(CreateCommand, ANameThatIsNotUtf8BuildsUnderItsOwnBytes) {
    ASSERT_EQ(run({picture("Caf\xE9.png", 16, 16)}), kExitOk);
    EXPECT_EQ(output, spray("caf\xE9.vtf") + "\n");
    EXPECT_FALSE(testing::textureInfo(spray("caf\xE9.vtf")).empty());
}

// A panorama whose side maps above the compiler's largest is built at that side; a picture
// above the picture limit is refused by name, as no spray can be made of it.
TEST_F(CreateCommand, LargeSidesAreCappedAndPicturesAboveTheLimitRefused) {
    const std::string huge = picture("huge.png", 4, 4);
    testing::claimSize(huge, 20000, 20000);
    EXPECT_EQ(run({picture("panorama.png", 7000, 300), huge}), kExitFailed);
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
    const auto commands = allCommands();
    EXPECT_NE(std::find_if(commands.begin(), commands.end(),
                           [](const Command& command) { return command.name == "create"; }),
              commands.end());
}

} // namespace
} // namespace tavrix::app

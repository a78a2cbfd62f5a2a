/*
 * Tests the fade options of `tavrix create` by running the command with argument lists and
 * checking three things: the exit code, the printed output, and the messages the scripted prompt
 * received. Wrong fade options must end as usage errors with no output and exactly one message,
 * and must never create the logo folder. Valid runs print one built texture path per line.
 */
#include "app/cli/Command.h"
#include "app/cli/CreateCommand.h"

#include "CreateCommandFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tavrix::app {
namespace {

namespace fs = std::filesystem;

// `tavrix create --fade`; each run starts with no box shown yet.
class FadeCommand : public testing::CreateCommandFixture {
protected:
    // Swapping in a fresh prompt means texts() holds only this run's messages, so the loop below
    // can assert exactly one message for every case.
    int run(const Arguments& arguments) {
        testing::ScriptedPrompt fresh;
        std::swap(prompt, fresh);
        return CreateCommandFixture::run(arguments);
    }
};

TEST_F(FadeCommand, WrongFadeOptionsAreUsageErrorsAndATooDeepLevelNamesTheLargest) {
    const std::string near = picture("near.png", 16, 16);
    const std::string far = picture("far.png", 64, 64);
    const struct {
        Arguments arguments;
        std::string says;
    } cases[] = {
        {{"--fade"}, "--fade needs a picture"},
        {{near, "--fade-level"}, "--fade-level needs a level"},
        {{"--fade-level", "2", near}, "with --fade only"},
        {{"--fade", far, "--fade-level", "0", near}, "from 1 on"},
        {{"--fade", far, "--fade-level", "two", near}, "from 1 on"},
        // A 16 x 16 spray's smallest level is 4; 8 x 8 frames' is 3.
        {{"--fade", far, "--fade-level", "5", near}, "is level 4, the largest allowed"},
        {{"--animated", "--frame-size", "8", "--fade", far, "--fade-level", "4", near},
         "is level 3, the largest allowed"},
    };
    // Every case must exit with kExitUsage, print nothing and show one message containing the
    // expected phrase; the argument list is printed when a case fails.
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.arguments), kExitUsage) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(output, "");
        ASSERT_EQ(prompt.texts().size(), 1u);
        EXPECT_NE(prompt.texts()[0].find(c.says), std::string::npos) << prompt.texts()[0];
    }
    // All cases were rejected, so nothing may have created the logo folder.
    EXPECT_FALSE(fs::exists(logoFolder));
}

TEST_F(FadeCommand, EveryPictureOrTheAnimationBecomesAFadingSpray) {
    const std::string far = picture("far.png", 64, 64);
    const std::string a = picture("a.png", 32, 32);
    const std::string b = picture("b.png", 64, 32);
    // Without --animated, each picture becomes its own texture, and the paths are printed in
    // argument order.
    ASSERT_EQ(run({"--fade", far, a, b}), kExitOk) << ::testing::PrintToString(prompt.texts());
    EXPECT_EQ(output,
              (logoFolder / "a.vtf").string() + "\n" + (logoFolder / "b.vtf").string() + "\n");
    // With --animated, the two pictures become one two-frame texture named after the first with an
    // _ani suffix. Level 5 passes here although the first test rejected it for a 16 x 16 near
    // picture.
    ASSERT_EQ(run({"--animated", "--fade", far, "--fade-level", "5", a, b}), kExitOk)
        << ::testing::PrintToString(prompt.texts());
    EXPECT_EQ(output, (logoFolder / "a_ani.vtf").string() + "\n");
    EXPECT_NE(testing::textureInfo(logoFolder / "a_ani.vtf").find("frames: 2\n"),
              std::string::npos);
}

} // namespace
} // namespace tavrix::app

// Builds followed step by step and stopped part way, as the window's Cancel stops them.
#include "SprayBuildFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/types.h>
#include <thread>

namespace tavrix::spray {
namespace {

using namespace std::chrono_literals;

class StoppedBuild : public SprayBuildFixture {
protected:
    // What the progress told, one line each: "step index/count file".
    BuildProgress recorder() {
        return [this](const BuildStage& stage) {
            static constexpr const char* kSteps[] = {"preparing", "compiling", "installing"};
            told.push_back(std::string(kSteps[static_cast<int>(stage.step)]) + " " +
                           std::to_string(stage.index) + "/" + std::to_string(stage.count) + " " +
                           fs::path(stage.path).filename().string());
        };
    }

    std::vector<std::string> told;
    platform::CancelToken cancel;
};

TEST_F(StoppedBuild, EveryStepIsToldInOrder) {
    const std::vector<std::string> frames{picture("a.png", 16, 16), picture("b.png", 16, 16)};
    createSingleSprays(request(frames), languageReader, prompt, recorder());
    EXPECT_EQ(told, (std::vector<std::string>{"preparing 0/2 a.png", "compiling 0/2 a.png",
                                              "installing 0/2 a.png", "preparing 1/2 b.png",
                                              "compiling 1/2 b.png", "installing 1/2 b.png"}));
    told.clear();
    createAnimatedSpray(request(frames), languageReader, prompt, recorder());
    EXPECT_EQ(told,
              (std::vector<std::string>{"preparing 0/2 a.png", "preparing 1/2 b.png",
                                        "compiling 2/2 a_ani.vtf", "installing 2/2 a_ani.vtf"}));
}

// Stopped while the compiler runs: the compiler is ended, the sprays made before stay, the old
// spray of the picture in work is left as it was, and the work tree is empty.
TEST_F(StoppedBuild, AStopEndsTheCompilerAndKeepsWhatWasThere) {
    const fs::path pidFile = root.path() / "compiler.pid";
    testing::useHangingSecondCompiler(program, pidFile, root.path() / "first-done");
    fs::create_directories(logoFolder);
    testing::writeFile(spray("b.vtf"), "old spray");
    testing::writeFile(spray("b.vmt"), "old material");
    const std::vector<std::string> frames{picture("a.png", 16, 16), picture("b.png", 16, 16),
                                          picture("c.png", 16, 16)};

    BuildReport report;
    std::thread build([&] {
        report = createSingleSprays(request(frames), languageReader, prompt, recorder(), cancel);
    });
    const bool compiling = testing::appears(pidFile);
    cancel.cancel();
    build.join();
    ASSERT_TRUE(compiling);

    const pid_t compiler = std::stoi(testing::readFile(pidFile));
    EXPECT_FALSE(fs::exists("/proc/" + std::to_string(compiler))) << "the compiler still runs";
    EXPECT_TRUE(report.stopped);
    EXPECT_FALSE(report.complete);
    EXPECT_EQ(report.installed, std::vector<std::string>{spray("a.vtf")});
    EXPECT_TRUE(report.failures.empty());
    EXPECT_TRUE(prompt.shown().empty());
    EXPECT_EQ(told.back(), "compiling 1/3 b.png");
    EXPECT_EQ(testing::readFile(spray("b.vtf")), "old spray");
    EXPECT_EQ(testing::readFile(spray("b.vmt")), "old material");
    EXPECT_FALSE(fs::exists(spray("c.vtf")));
    EXPECT_EQ(testing::workTreeFiles(program), std::vector<std::string>{});
}

// Stopped while the frames are prepared: the compiler never runs, nothing is installed, and the
// frames written so far are gone again.
TEST_F(StoppedBuild, AnAnimationStoppedBeforeItsCompileInstallsNothing) {
    const fs::path ran = root.path() / "compiler-ran";
    testing::useStandInCompiler(program, "touch '" + ran.string() + "'");
    const std::vector<std::string> frames{
        picture("wave1.png", 16, 16), picture("wave2.png", 16, 16), picture("wave3.png", 16, 16)};
    const BuildProgress stopAtSecondFrame = [&](const BuildStage& stage) {
        if (stage.index == 1)
            cancel.cancel();
    };
    const BuildReport report =
        createAnimatedSpray(request(frames), languageReader, prompt, stopAtSecondFrame, cancel);
    EXPECT_TRUE(report.stopped);
    EXPECT_TRUE(report.installed.empty());
    EXPECT_TRUE(report.failures.empty());
    EXPECT_FALSE(fs::exists(ran));
    EXPECT_FALSE(fs::exists(spray("wave1_ani.vtf")));
    EXPECT_EQ(testing::workTreeFiles(program), std::vector<std::string>{});
}

// A stop asked for after the last spray went in changes nothing: the build was done.
TEST_F(StoppedBuild, AStopAfterTheLastInstallIsNoStop) {
    const BuildProgress stopWhileInstalling = [&](const BuildStage& stage) {
        if (stage.step == BuildStep::Installing)
            cancel.cancel();
    };
    const BuildReport report = createSingleSprays(
        request({picture("tag.png", 16, 16)}), languageReader, prompt, stopWhileInstalling, cancel);
    EXPECT_FALSE(report.stopped);
    EXPECT_TRUE(report.complete);
    EXPECT_TRUE(fs::exists(spray("tag.vmt")));
}

} // namespace
} // namespace tavrix::spray

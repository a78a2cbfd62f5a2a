/*
 * Checks the picture line, step line and bar figures ProgressModel derives from a work kind and
 * the stages, imports and measuring fed to it, and the one-line text buildProgressLine gives the
 * command line. Each model takes its wording from the English language file.
 */
#include "app/presenters/ProgressModel.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrix::app {
namespace {

// Loaded on the first call and shared by every test; TAVRIX_SOURCE_DIR puts it in the source
// tree's resources folder.
const config::IniFile& english() {
    static const config::IniFile texts(TAVRIX_SOURCE_DIR "/resources/language.ini");
    return texts;
}

// One stage fed to a fresh model, with the picture line, the step line at zero seconds and the bar
// figures expected back.
struct StageCase {
    WorkKind kind;
    spray::BuildStage stage;
    std::string picture;
    std::string step;
    int barValue;
    int barMaximum;
};

// Single sprays count three steps a picture; an animation counts its frames, then the compiling
// and installing of the whole.
TEST(ProgressModel, ShowsTheBuildsPictureStepAndBar) {
    using spray::BuildStep;
    // Sprays count three steps a picture, so two pictures give a maximum of 2 × 3 = 6 and
    // Installing picture index 1 sits at 1 × 3 + 2 = 5. An animation counts frames plus two, 3 + 2
    // = 5, with frame index 2 at 2 and Compiling at 3.
    const StageCase cases[] = {
        {WorkKind::Sprays,
         {BuildStep::Preparing, 0, 2, "/p/a.png"},
         "Picture 1 of 2: a.png",
         "Preparing the picture... 0 s",
         0,
         6},
        {WorkKind::Sprays,
         {BuildStep::Installing, 1, 2, "/p/b.png"},
         "Picture 2 of 2: b.png",
         "Installing the spray... 0 s",
         5,
         6},
        {WorkKind::Animation,
         {BuildStep::Preparing, 2, 3, "/p/c.png"},
         "Frame 3 of 3: c.png",
         "Preparing the frame... 0 s",
         2,
         5},
        {WorkKind::Animation,
         {BuildStep::Compiling, 3, 3, "/l/a_ani.vtf"},
         "Animation of 3 frames: a_ani.vtf",
         "Compiling the texture... 0 s",
         3,
         5},
    };
    for (const StageCase& c : cases) {
        // A new model for each case, so no earlier stage carries over.
        ProgressModel model(c.kind, english());
        model.showStage(c.stage);
        EXPECT_EQ(model.pictureText(), c.picture);
        EXPECT_EQ(model.picturePath(), c.stage.path);
        // The argument is the seconds shown after the step name.
        EXPECT_EQ(model.stepText(0), c.step);
        EXPECT_EQ(model.barValue(), c.barValue) << c.picture;
        EXPECT_EQ(model.barMaximum(), c.barMaximum) << c.picture;
    }
}

// Once stopping, the step line says so however the build goes on, and the button says it
// waits; a second Cancel changes nothing.
TEST(ProgressModel, StoppingKeepsItsStepLineAndTheStepClockRestartsOnlyForNewSteps) {
    ProgressModel model(WorkKind::Sprays, english());
    EXPECT_TRUE(model.shownAtOnce());
    // Before any stage the step line is empty, whatever the seconds.
    EXPECT_EQ(model.stepText(3), "");
    EXPECT_EQ(model.cancelText(), "Cancel");
    model.showStage({spray::BuildStep::Compiling, 0, 1, "/p/a.png"});
    const int compiling = model.stepNumber();
    EXPECT_EQ(model.stepText(12), "Compiling the texture... 12 s");

    // Only the first request reports a change.
    EXPECT_TRUE(model.requestStop());
    EXPECT_FALSE(model.requestStop());
    EXPECT_NE(model.stepNumber(), compiling);
    const int stopping = model.stepNumber();
    // A later build stage neither replaces the stopping text nor restarts its clock.
    model.showStage({spray::BuildStep::Installing, 0, 1, "/p/a.png"});
    EXPECT_EQ(model.stepNumber(), stopping);
    EXPECT_EQ(model.stepText(1), "Stopping... 1 s");
    EXPECT_EQ(model.cancelText(), "Stopping...");
    EXPECT_TRUE(model.stopping());
}

TEST(ProgressModel, ImportsAndMeasuringNameTheirStepsAndOnlyTheSlowOnesShowAtOnce) {
    ProgressModel gif(WorkKind::GifImport, english());
    gif.startImport("/p/dance.gif");
    EXPECT_EQ(gif.pictureText(), "Reading dance.gif");
    EXPECT_EQ(gif.stepText(0), "Importing the frames... 0 s");
    // Written frames replace the reading line and drive the bar directly, 3 of a maximum of 10.
    gif.showFramesWritten(3, 10);
    EXPECT_EQ(gif.pictureText(), "Frames written: 3 of 10");
    EXPECT_EQ(gif.barValue(), 3);
    EXPECT_EQ(gif.barMaximum(), 10);
    EXPECT_TRUE(gif.shownAtOnce());

    ProgressModel spray(WorkKind::SprayImport, english());
    spray.startImport("/p/old.wad");
    EXPECT_EQ(spray.stepText(0), "Importing the spray... 0 s");
    // Unlike the GIF import, a spray import is not shown at once.
    EXPECT_FALSE(spray.shownAtOnce());

    ProgressModel adding(WorkKind::Adding, english());
    // Before any measuring call the step line already names measuring.
    EXPECT_EQ(adding.stepText(2), "Measuring the pictures... 2 s");
    // The index is zero-based, so 4 shows as picture 5.
    adding.showMeasuring(4, 50, "/p/photo.jpg");
    EXPECT_EQ(adding.pictureText(), "Picture 5 of 50: photo.jpg");
    EXPECT_FALSE(adding.shownAtOnce());
}

// The command line's progress line names the step as the window does.
TEST(ProgressModel, TheProgressLineNamesTheStepAsTheWindowDoes) {
    const spray::BuildStage stage{spray::BuildStep::Preparing, 2, 3, "/p/c.png"};
    // The flag picks frame wording for an animation and picture wording otherwise; index 2 of 3
    // shows as 3/3.
    EXPECT_EQ(buildProgressLine(stage, true, english()), "3/3 c.png: Preparing the frame");
    EXPECT_EQ(buildProgressLine(stage, false, english()), "3/3 c.png: Preparing the picture");
    // Past the last picture (compiling an animation) the number stays at the count.
    EXPECT_EQ(
        buildProgressLine({spray::BuildStep::Compiling, 3, 3, "/l/a_ani.vtf"}, true, english()),
        "3/3 a_ani.vtf: Compiling the texture");
}

} // namespace
} // namespace tavrix::app

/*
 * Checks the window presenters' decisions as plain values: the gauge of an animation's size
 * against the chosen limit, the info pop-up's side and size lines, the fit window's rows and the
 * outcome written back to the settings, and the list of single pictures over the limit. Small
 * helpers build settings, loaded frame inspections and a three-frame fit request. The expected
 * byte counts tie the tests together: 65808 for three 128 x 128 frames appears both in the gauge
 * and in the pop-up's spray.
 */
#include "app/presenters/AnimationSize.h"
#include "app/presenters/FitWindowModel.h"
#include "app/presenters/GaugePresenter.h"
#include "app/presenters/InfoPopupPresenter.h"
#include "app/presenters/SingleFitModel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// The windows' decisions, without a window: each table gives what the player did and what every
// control shows then.
namespace tavrix::app {
namespace {

constexpr std::int64_t kGame = 524288;  // today's games
constexpr std::int64_t kOlder = 122880; // 120 KB, older games

// A function-local static reads the English language file once and shares it with every test that
// needs it.
const config::IniFile& english() {
    static const config::IniFile file(std::string(TAVRIX_SOURCE_DIR) + "/resources/language.ini");
    return file;
}

// gameLimit is always kGame. `older` only sets the flag, and the cases below expect that flag to
// make 120 KB the limit that counts.
AnimationSettings settings(bool animation, int chosen = 0, bool older = false, int step = 1) {
    AnimationSettings s;
    s.animationMode = animation;
    s.chosenFrameSize = chosen;
    s.frameStep = step;
    s.gameLimit = kGame;
    s.olderGamesLimit = older;
    return s;
}

} // namespace

// Defined outside the unnamed namespace so that gtest can find it by argument-dependent lookup and
// print a failing GaugeState field by field.
void PrintTo(const GaugeState& state, std::ostream* out) {
    *out << "{bar " << state.barShown << ", value " << state.value << ", marker "
         << state.markerShown << ", " << state.bytes << " bytes}";
}

namespace {

// Builds a loaded frame with the given sides; every other field is as a default FrameInspection
// has it.
picture::FrameInspection picture(std::int64_t width, std::int64_t height) {
    picture::FrameInspection p;
    p.format = 2; // JPEG
    p.loaded = true;
    p.width = width;
    p.height = height;
    return p;
}

TEST(GaugePresenter, FollowsTheAnimationAsItWillBeBuiltAgainstTheChosenLimit) {
    const struct {
        const char* what;
        AnimationSettings settings;
        int entries;
        sizing::PictureSides first;
        GaugeState shown;
    } cases[] = {
        {"box unticked: no bar, no marker",
         settings(false),
         3,
         {512, 256},
         {false, 100, false, 524528}},
        {"three 512 x 256 frames pass the limit by 240 bytes",
         settings(true),
         3,
         {512, 256},
         {true, 100, true, 524528}},
        {"two of them fit", settings(true), 2, {512, 256}, {true, 66, false, 349728}},
        {"every second frame kept",
         settings(true, 0, false, 2),
         3,
         {512, 256},
         {true, 66, false, 349728}},
        {"120 KB chosen: one frame is over it",
         settings(true, 0, true),
         1,
         {512, 256},
         {true, 100, true, 174928}},
        {"120 KB and 128 x 128 chosen",
         settings(true, 128, true),
         3,
         {512, 256},
         {true, 53, false, 65808}},
        {"empty list", settings(true), 0, {}, {true, 0, false, 0}},
    };
    for (const auto& c : cases) {
        // The expected values fit bytes * 100 / limit, truncated and capped at 100: 349728 of
        // 524288 gives 66, and 65808 of 122880 gives 53. The marker shows only with the box ticked
        // and the bytes over the limit. So the unticked case keeps its 524528 bytes and value 100
        // but hides both. Step 2 over three entries keeps two frames, as two entries do.
        const GaugeState state =
            gaugeState(animationSize(c.settings, c.entries, c.first), c.settings.animationMode);
        EXPECT_EQ(state, c.shown) << c.what;
    }
}

// The gauge forgets the frame size chosen and the step with the list emptied or the box unticked,
// and reads the first picture only when the animation takes its sides.
TEST(SizeGaugePresenter, ForgetsTheChoicesWithAnEmptyListOrTheBoxUnticked) {
    AnimationSettings s = settings(true, 64, false, 3);
    // The gauge works on `s` itself: changes to `s` below reach the next update, and the gauge's
    // resets show up in `s`.
    SizeGaugePresenter gauge(s);
    int asked = 0;
    const auto first = [&asked] {
        ++asked;
        return sizing::PictureSides{512, 256};
    };
    EXPECT_EQ(gauge.update(7, first).bytes, 16656); // three of 64 x 64: the 1st, 4th and 7th
    // A chosen frame size fixes the sides, so the first picture is not asked for.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(s.chosenFrameSize, 64); // kept while the box is ticked and the list full

    s.animationMode = false;
    const GaugeState unticked = gauge.update(7, first);
    EXPECT_FALSE(unticked.barShown);
    EXPECT_FALSE(unticked.markerShown);
    EXPECT_EQ(s.chosenFrameSize, 0);
    EXPECT_EQ(s.frameStep, 1);

    s.animationMode = true;
    EXPECT_TRUE(gauge.update(3, first).markerShown); // the first picture's sides now
    EXPECT_EQ(asked, 1);
    s.chosenFrameSize = 64;
    // An empty list resets the size again and needs no picture, so `asked` stays 1.
    gauge.update(0, first);
    EXPECT_EQ(s.chosenFrameSize, 0);
    EXPECT_EQ(asked, 1);
}

TEST(InfoPopupPresenter, ShowsTheSidesAndSizeCreateBuilds) {
    const struct {
        const char* what;
        AnimationSettings settings;
        picture::FrameInspection picture;
        PopupAnimation animation;
        std::string width, height, size;
        bool red;
    } cases[] = {
        {"a phone photo in single mode is fitted under the game's limit",
         settings(false),
         picture(4032, 3024),
         {},
         "4032 px (512 px)",
         "3024 px (256 px)",
         "2 KB (171 KB)",
         false},
        {"the same under 120 KB",
         settings(false, 0, true),
         picture(4032, 3024),
         {},
         "4032 px (256 px)",
         "3024 px (128 px)",
         "2 KB (43 KB)",
         false},
        {"a 512 x 512 picture fits as it is",
         settings(false),
         picture(512, 512),
         {},
         "512 px (512 px)",
         "512 px (512 px)",
         "2 KB (342 KB)",
         false},
        {"three frames of 512 x 256: the animation is over the limit",
         settings(true),
         picture(512, 256),
         {3, {512, 256}},
         "512 px (512 px)",
         "256 px (256 px)",
         "2 KB (512 KB)",
         true},
        {"a later frame shows the sides of the first",
         settings(true),
         picture(100, 100),
         {3, {512, 256}},
         "100 px (512 px)",
         "100 px (256 px)",
         "2 KB (512 KB)",
         true},
        {"a chosen frame size",
         settings(true, 64),
         picture(512, 256),
         {3, {512, 256}},
         "512 px (64 px)",
         "256 px (64 px)",
         "2 KB (16 KB)",
         false},
    };
    for (const auto& c : cases) {
        // In animation mode the bracketed sides are those of the animation's first picture, not of
        // the picture read, as the 100 x 100 case shows.
        InfoPopupPresenter popup(english(), c.settings, c.animation);
        // Every file is 2048 bytes, shown as "2 KB". The KB figures fit bytes / 1024, rounded: the
        // photo's 512 x 256 fit is 174928 bytes (as SingleFitModel lists it), shown as 171 KB.
        // Three 512 x 256 frames, 524528 bytes, show as 512 KB and red, since they pass 524288.
        popup.pictureRead(c.picture, std::int64_t{2048});
        const InfoPopupState& state = popup.state();
        EXPECT_EQ(state.width, c.width) << c.what;
        EXPECT_EQ(state.height, c.height) << c.what;
        EXPECT_EQ(state.size, c.size) << c.what;
        EXPECT_EQ(state.sizeOverLimit, c.red) << c.what;
        EXPECT_EQ(state.newSizeShown, c.settings.animationMode) << c.what;
    }
}

TEST(InfoPopupPresenter, NewSizesFollowTheChosenLimitAndAPickUpdatesTheSizeLine) {
    const auto largest = [](const InfoPopupState& state) {
        // newSizes is taken to end with its largest edge; an empty list counts as 0.
        return state.newSizes.empty() ? 0 : state.newSizes.back().edge;
    };
    InfoPopupPresenter game(english(), settings(true), {3, {512, 256}});
    EXPECT_EQ(largest(game.state()), 512);
    InfoPopupPresenter older(english(), settings(true, 0, true), {3, {512, 256}});
    EXPECT_EQ(largest(older.state()), 256);

    older.pictureRead(picture(512, 256), std::int64_t{0});
    EXPECT_TRUE(older.state().sizeOverLimit);
    // Picking 128 replaces both side lines with the pick and brings three frames to 65808 bytes.
    // That is the same count the gauge gives for 128 x 128 under 120 KB, and 64 KB is under the
    // limit.
    older.chooseFrameSize(128);
    EXPECT_EQ(older.state().width, "--> 128");
    EXPECT_EQ(older.state().height, "--> 128");
    EXPECT_EQ(older.state().size, "0 KB (64 KB)");
    EXPECT_FALSE(older.state().sizeOverLimit);
    EXPECT_EQ(older.spray().bytes, 65808);

    // Picked before the picture was read: the pick stays in both lines.
    InfoPopupPresenter early(english(), settings(true), {3, {512, 256}});
    early.chooseFrameSize(32);
    early.pictureRead(picture(512, 256), std::int64_t{0});
    EXPECT_EQ(early.state().width, "--> 32");
}

TEST(InfoPopupPresenter, APictureThatCannotBeBuiltHasNoSizes) {
    InfoPopupPresenter unread(english(), settings(false), {});
    picture::FrameInspection broken;
    // A default FrameInspection counts as unread: no format name, no size line and never red.
    unread.pictureRead(broken, std::int64_t{10});
    EXPECT_EQ(unread.state().format, "UNKNOWN");
    EXPECT_EQ(unread.state().size, "");
    EXPECT_FALSE(unread.state().sizeOverLimit);

    InfoPopupPresenter huge(english(), settings(false), {});
    picture::FrameInspection tooLarge = picture(100000, 100);
    tooLarge.tooLarge = true;
    huge.pictureRead(tooLarge, std::int64_t{10});
    // A picture too large to build keeps its own width but builds 0 px.
    EXPECT_EQ(huge.state().width, "100000 px (0 px)");
    EXPECT_FALSE(huge.state().sizeOverLimit);
}

FitRequest threeFrames(bool older) {
    FitRequest request;
    request.entries = {"/p/a.png", "/p/b.png", "/p/c.png"};
    // The as-it-is animation uses the same three entries at 512 x 256, and offerBuildAsIs adds its
    // row after the fitted lines.
    request.asIs = {request.entries, 512, 256};
    request.gameLimit = kGame;
    request.olderGamesLimit = older;
    request.offerBuildAsIs = true;
    return request;
}

TEST(FitWindowModel, TheAnimationAsItIsAgreesWithTheGaugeAndFollowsTheLimitChosen) {
    FitWindowModel model(english(), threeFrames(false));
    EXPECT_EQ(model.limitBox().current, kGameLimitItem);
    EXPECT_EQ(model.limitBox().items[0], "512 KB, the chosen game's limit");
    // The last row is the animation as it is: 524528 bytes, 240 over 524288, so it alone may pass
    // the limit.
    const FitRow asIs = model.rows().back();
    EXPECT_EQ(asIs.size, "As it is: 512 x 256");
    EXPECT_EQ(asIs.bytes, 524528);
    EXPECT_TRUE(asIs.overLimit);
    EXPECT_FALSE(asIs.stepBox);
    for (std::size_t i = 0; i + 1 < model.rows().size(); ++i)
        EXPECT_LE(model.rows()[i].bytes, kGame);

    model.chooseLimit(kOlderGamesItem);
    EXPECT_EQ(model.limit(), kOlder);
    EXPECT_TRUE(model.olderGamesLimit());
    for (std::size_t i = 0; i + 1 < model.rows().size(); ++i) {
        EXPECT_LE(model.rows()[i].bytes, kOlder);
        EXPECT_FALSE(model.rows()[i].overLimit);
    }
    EXPECT_TRUE(model.rows().back().overLimit);

    // fitOutcome copies the line's frame size and the limit chosen into the settings, so building
    // with them gives the line's bytes.
    const int row = model.defaultRow();
    ASSERT_TRUE(model.line(row));
    AnimationSettings chosen = settings(true);
    EXPECT_EQ(fitOutcome(model, FitEnding::LineChosen, row, chosen), FitOutcome::LineUsed);
    EXPECT_TRUE(chosen.olderGamesLimit);
    EXPECT_EQ(chosen.chosenFrameSize, model.line(row)->frameSize);
    // What the gauge then shows is the line's size, within the limit chosen.
    const sizing::SpraySize built = animationSize(chosen, 3, {512, 256});
    EXPECT_EQ(built.bytes, model.line(row)->bytes);
    EXPECT_FALSE(gaugeState(built, true).markerShown);
}

TEST(FitWindowModel, StepsStayWithinTheirRangeAndOnlyLinesCanBeUsed) {
    FitWindowModel model(english(), threeFrames(true));
    const int last = static_cast<int>(model.rows().size()) - 1;
    // The as-it-is row and an index outside the rows cannot be used; only lines can.
    EXPECT_FALSE(model.useEnabled(last));
    EXPECT_FALSE(model.useEnabled(-1));
    EXPECT_TRUE(model.useEnabled(0));
    const FitRow first = model.rows()[0];
    // setStep clamps to the row's own range: 100 lands on largestStep, which keeps one of the
    // three frames, and 0 lands on smallestStep.
    model.setStep(0, 100);
    EXPECT_EQ(model.rows()[0].step, first.largestStep);
    EXPECT_EQ(model.rows()[0].framesKept, 1);
    model.setStep(0, 0);
    EXPECT_EQ(model.rows()[0].step, first.smallestStep);
    AnimationSettings chosen = settings(true);
    EXPECT_EQ(fitOutcome(model, FitEnding::Cancelled, 0, chosen), FitOutcome::Cancelled);
    EXPECT_EQ(chosen.chosenFrameSize, 0);
    // The as-it-is row chosen as a line is no line and ends as a cancel; only BuildAsIs builds it.
    EXPECT_EQ(fitOutcome(model, FitEnding::LineChosen, last, chosen), FitOutcome::Cancelled);
    EXPECT_EQ(fitOutcome(model, FitEnding::BuildAsIs, last, chosen), FitOutcome::BuildAsIs);
}

TEST(SingleFitModel, ListsThePicturesOverTheChosenLimitWithTheirSizes) {
    const std::vector<SizedPicture> pictures{{0, "/p/photo.jpg", {4032, 3024}},
                                             {1, "/p/square.png", {512, 512}},
                                             {2, "/p/icon.png", {100, 100}},
                                             {3, "/p/broken.png", {}}};
    // Only pictures over the limit become rows. Under 512 KB that is just the photo, the broken
    // one never appears, and under 120 KB the 512 x 512 square is added.
    SingleFitModel model(english(), pictures, kGame, false);
    ASSERT_EQ(model.rows().size(), 1u);
    EXPECT_EQ(model.rows()[0].name, "photo.jpg");
    EXPECT_EQ(model.rows()[0].fitted, "512 x 256, 174928 bytes");
    EXPECT_EQ(model.rows()[0].asIs, "4096 x 2048, 11184976 bytes");
    EXPECT_EQ(model.intro(), "These pictures would make sprays larger than the limit of 524288 "
                             "bytes. Each is made smaller to fit, unless \"As it is\" is ticked.");

    model.chooseLimit(kOlderGamesItem);
    EXPECT_EQ(model.limit(), kOlder);
    ASSERT_EQ(model.rows().size(), 2u);
    EXPECT_EQ(model.rows()[0].fitted, "256 x 128, 43856 bytes");
    EXPECT_EQ(model.rows()[1].name, "square.png");
    EXPECT_EQ(model.rows()[1].fitted, "256 x 256, 87600 bytes");
    // square.png is both row 1 and picture 1, so asIs(4) marks position 1 of the four.
    model.keepAsIs(1, true);
    EXPECT_EQ(model.asIs(4), (std::vector<bool>{false, true, false, false}));
    // A new limit makes the rows anew: nothing stays ticked that the player did not see.
    model.chooseLimit(kGameLimitItem);
    EXPECT_EQ(model.asIs(4), (std::vector<bool>(4, false)));
}

} // namespace
} // namespace tavrix::app

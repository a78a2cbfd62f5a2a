#include "app/presenters/DialogPresenter.h"

#include "ScriptedPrompt.h"
#include "TempDir.h"
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tavrix::app {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

} // namespace

void PrintTo(const DialogControls& shown, std::ostream* out) {
    *out << "create " << shown.createEnabled << ", remove " << shown.removeEnabled << ", editing "
         << shown.editingEnabled << ", box " << shown.animationChecked << ", gauge "
         << shown.gaugeShown << " at " << shown.gaugeValue << ", marker " << shown.markerShown;
}

namespace {

// No Steam: the session has a program directory and the English texts, nothing to list.
class NoSteam : public platform::Registry {
public:
    bool canOpen(platform::Hive, std::string_view) const override { return true; }
    std::optional<std::string> value(platform::Hive, std::string_view,
                                     std::string_view) const override {
        return std::nullopt;
    }
};

// A presenter on a program directory of its own; its first frame measures 128 x 128.
class DialogPresenterTest : public ::testing::Test {
protected:
    DialogPresenterTest() {
        fs::create_directories(root.path() / "program");
        fs::copy_file(fs::path(TAVRIX_SOURCE_DIR) / "resources/language.ini",
                      root.path() / "program/language.ini");
    }

    DialogPresenter& presenter() {
        if (!presenter_)
            presenter_.emplace(*Session::start(
                prompt, NoSteam(),
                platform::Installation::portableAt((root.path() / "program").string())));
        return *presenter_;
    }
    DialogControls gauged() {
        presenter().updateGauge([this] { return firstFrame; });
        return presenter().controls();
    }
    Texts entries() { return presenter().frames().list().entries(); }

    testing::TempDir root;
    testing::ScriptedPrompt prompt;
    MappedSize firstFrame{128, 128};

private:
    std::optional<DialogPresenter> presenter_;
};

struct Step {
    const char* action;
    std::function<void(DialogPresenter&)> run;
    Texts entries;
    std::optional<std::size_t> selection;
    bool buttonsEnabled; // Create and Remove
};

// Add, select, ^, v and Remove, each followed by what the list and the controls show.
TEST_F(DialogPresenterTest, TheListsActionsAndWhatTheControlsShowAfterEach) {
    const bool empty = false;
    const bool filled = true;
    const auto select = [](std::size_t row) {
        return [row](DialogPresenter& p) { p.frames().select(row); };
    };
    const Step steps[] = {
        {"nothing yet", [](DialogPresenter&) {}, {}, std::nullopt, empty},
        {"add c",
         [](DialogPresenter& p) { p.addPicture("/p/c.png"); },
         {"/p/c.png"},
         std::nullopt,
         filled},
        {"add A, sorted without case",
         [](DialogPresenter& p) { p.addPicture("/p/A.png"); },
         {"/p/A.png", "/p/c.png"},
         std::nullopt,
         filled},
        {"select c", select(1), {"/p/A.png", "/p/c.png"}, 1, filled},
        {"add b: the selection stays on c",
         [](DialogPresenter& p) { p.addPicture("/p/b.png"); },
         {"/p/A.png", "/p/b.png", "/p/c.png"},
         2,
         filled},
        {"v on the last changes nothing",
         [](DialogPresenter& p) { p.moveDown(); },
         {"/p/A.png", "/p/b.png", "/p/c.png"},
         2,
         filled},
        {"^ moves c up",
         [](DialogPresenter& p) { p.moveUp(); },
         {"/p/A.png", "/p/c.png", "/p/b.png"},
         1,
         filled},
        {"remove c selects b",
         [](DialogPresenter& p) { EXPECT_TRUE(p.removeSelected()); },
         {"/p/A.png", "/p/b.png"},
         1,
         filled},
        {"remove the last leaves no selection",
         [](DialogPresenter& p) { EXPECT_TRUE(p.removeSelected()); },
         {"/p/A.png"},
         std::nullopt,
         filled},
        {"remove without a selection does nothing",
         [](DialogPresenter& p) { EXPECT_FALSE(p.removeSelected()); },
         {"/p/A.png"},
         std::nullopt,
         filled},
        {"remove the only entry",
         [&](DialogPresenter& p) {
             p.frames().select(0);
             EXPECT_TRUE(p.removeSelected());
         },
         {},
         std::nullopt,
         empty},
    };
    for (const Step& step : steps) {
        step.run(presenter());
        EXPECT_EQ(entries(), step.entries) << step.action;
        EXPECT_EQ(presenter().frames().selection(), step.selection) << step.action;
        const DialogControls shown = gauged();
        EXPECT_EQ(shown.createEnabled, step.buttonsEnabled) << step.action;
        EXPECT_EQ(shown.removeEnabled, step.buttonsEnabled) << step.action;
        EXPECT_TRUE(shown.editingEnabled) << step.action;
    }
}

// The animation box, the popup's frame size, the fit window's choices and work that runs: what
// the gauge and the buttons show after each, and what the animation would be built with.
TEST_F(DialogPresenterTest, TheAnimationsSettingsHaveOneWriterAndTheGaugeFollowsThem) {
    struct Case {
        const char* action;
        std::function<void(DialogPresenter&)> run;
        int chosenFrameSize;
        int frameStep;
        DialogControls shown;
    };
    for (int i = 0; i < 6; ++i)
        presenter().addPicture("/p/frame" + std::to_string(i) + ".png");
    const Case cases[] = {
        {"tick the box: 6 frames of 128 x 128 fit the game's limit",
         [](DialogPresenter& p) { p.setAnimationMode(true); },
         0,
         1,
         {true, true, true, true, true, 25, false}},
        {"120 KB chosen in the fit window: over it",
         [](DialogPresenter& p) { p.fitWindowClosed(true, std::nullopt); },
         0,
         1,
         {true, true, true, true, true, 100, true}},
        {"a line of 64 px, every second frame, used",
         [](DialogPresenter& p) {
             p.fitWindowClosed(true, sizing::FitLine{.frameSize = 64, .step = 2});
         },
         64,
         2,
         {true, true, true, true, true, 13, false}},
        {"the popup's New Size: 128 px",
         [](DialogPresenter& p) { p.chooseFrameSize(128); },
         128,
         2,
         {true, true, true, true, true, 53, false}},
        {"work runs: the controls wait, the gauge with them",
         [](DialogPresenter& p) {
             EXPECT_EQ(p.setBusy(true), std::nullopt);
             p.chooseFrameSize(256);
         },
         256,
         2,
         {false, false, false, true, true, 53, false}},
        {"the work ended",
         [](DialogPresenter& p) { EXPECT_EQ(p.setBusy(false), std::nullopt); },
         256,
         2,
         {true, true, true, true, true, 100, true}},
        {"untick: the bar and marker go, the chosen size and step are forgotten",
         [](DialogPresenter& p) { p.setAnimationMode(false); },
         0,
         1,
         {true, true, true, false, false, 100, false}},
    };
    for (const Case& c : cases) {
        c.run(presenter());
        EXPECT_EQ(gauged(), c.shown) << c.action;
        EXPECT_EQ(presenter().animation().chosenFrameSize, c.chosenFrameSize) << c.action;
        EXPECT_EQ(presenter().animation().frameStep, c.frameStep) << c.action;
    }
}

// Imported frames go with their entries and with the window; a GIF's frames tick the box.
TEST_F(DialogPresenterTest, ImportedFramesGoWithTheirEntryAndClosingDeletesTheRestFirst) {
    import::GifImport gif;
    gif.writtenPaths = {"/i/dance_f001.gif", "/i/dance_f000.gif"};
    gif.frameDelays = {10, 20};
    presenter().addPicture("/p/mine.png");
    presenter().addGifFrames(gif);
    EXPECT_TRUE(presenter().animation().animationMode);
    EXPECT_EQ(entries(), (Texts{"/i/dance_f000.gif", "/i/dance_f001.gif", "/p/mine.png"}));

    presenter().frames().select(2);
    EXPECT_EQ(presenter().removeSelected(), Texts{}); // the player's own file stays
    presenter().frames().select(0);
    EXPECT_EQ(presenter().removeSelected(), Texts{"/i/dance_f000.gif"});

    // Closing while work runs waits for it; then the files go before the window does.
    EXPECT_EQ(presenter().setBusy(true), std::nullopt);
    EXPECT_EQ(presenter().close(1).step, Closing::Step::AfterWork);
    EXPECT_EQ(presenter().setBusy(false), 1);
    const Closing closing = presenter().close(1);
    EXPECT_EQ(closing.step, Closing::Step::AfterDeletingImports);
    EXPECT_EQ(closing.files, Texts{"/i/dance_f001.gif"});
    EXPECT_EQ(presenter().setBusy(true), std::nullopt);
    EXPECT_EQ(presenter().setBusy(false), 1);
    EXPECT_EQ(presenter().close(1).step, Closing::Step::Now);

    // A GIF that gave no frame leaves the box as it was.
    presenter().setAnimationMode(false);
    presenter().addGifFrames({});
    EXPECT_FALSE(presenter().animation().animationMode);
}

// Notes every change it is told of.
class RecordingView : public FrameListView {
public:
    void entryInserted(std::size_t row) override { told.push_back("+" + std::to_string(row)); }
    void entryRemoved(std::size_t row) override { told.push_back("-" + std::to_string(row)); }
    void entryChanged(std::size_t row) override { told.push_back("~" + std::to_string(row)); }
    void selectionChanged(std::optional<std::size_t> row) override {
        told.push_back(row ? "@" + std::to_string(*row) : "@none");
    }
    Texts told;
};

// The view hears of every change the model makes, and only of those: the player's own selection
// is not told back.
TEST(FrameListModel, TellsItsViewOfEveryChange) {
    FrameListModel model;
    RecordingView view;
    model.setView(&view);
    model.add("/p/b.png");
    model.addFading("/p/a.png", {"/p/far.png", 2});
    model.select(1);
    model.moveSelectedUp();
    model.moveSelectedUp(); // at the top: nothing
    EXPECT_EQ(model.fade(0), std::nullopt);
    ASSERT_TRUE(model.fade(1));
    EXPECT_EQ(model.fade(1)->farPath, "/p/far.png");
    EXPECT_EQ(model.removeSelected(), "/p/b.png");
    model.select(7); // past the end: nothing selected
    EXPECT_EQ(model.selection(), std::nullopt);
    EXPECT_EQ(view.told, (Texts{"+0", "+0", "~1", "~0", "@0", "-0", "@0"}));
}

} // namespace
} // namespace tavrix::app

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
    // The fit window opened on the list, 120 KB chosen there, ended so; the line of `frameSize`
    // at `step` selected.
    FitOutcome closeFitWindow(FitEnding ending, int frameSize = 0, int step = 1) {
        FitWindowModel window(presenter().session().languageReader(),
                              presenter().fitRequest(false, firstFrame));
        window.chooseLimit(kOlderGamesItem);
        int selected = -1;
        for (int row = 0; row < static_cast<int>(window.rows().size()); ++row) {
            if (const auto line = window.line(row); line && line->frameSize == frameSize)
                selected = row;
        }
        if (selected >= 0)
            window.setStep(selected, step);
        return presenter().fitWindowClosed(window, ending, selected);
    }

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
         [this](DialogPresenter&) { closeFitWindow(FitEnding::Cancelled); },
         0,
         1,
         {true, true, true, true, true, 100, true}},
        {"a line of 64 px, every second frame, used",
         [this](DialogPresenter&) {
             EXPECT_EQ(closeFitWindow(FitEnding::LineChosen, 64, 2), FitOutcome::LineUsed);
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

// What Create measures, whether it asks before it builds, and what it builds: under the game's
// limit, then under the 120 KB chosen in the fit window.
TEST_F(DialogPresenterTest, CreateAsksWhereTheSprayWouldBeOverTheChosenLimitAndBuildsUnderIt) {
    for (const char* name : {"a", "b", "c"})
        presenter().addPicture(std::string("/p/") + name + ".png");
    const std::vector<SizedPicture> square{{0, "/p/a.png", {512, 512}}};
    EXPECT_EQ(presenter().createMeasure(), CreateMeasure::EveryPicture);
    EXPECT_FALSE(presenter().singleFitPage(square)); // 349,744 bytes as it is
    const spray::BuildRequest singles = presenter().buildRequest({true, false, false});
    EXPECT_EQ(singles.framePaths, (Texts{"/p/a.png", "/p/b.png", "/p/c.png"}));
    EXPECT_EQ(singles.sizeLimit, sizing::kGameClientLimit);
    EXPECT_EQ(singles.asIs, (std::vector<bool>{true, false, false}));

    presenter().setAnimationMode(true);
    EXPECT_EQ(presenter().createMeasure(), CreateMeasure::FirstFrame);
    EXPECT_TRUE(presenter().animationNeedsFit({512, 256})); // 524,528 bytes
    EXPECT_FALSE(presenter().animationNeedsFit({256, 256}));
    EXPECT_FALSE(presenter().fitRequest(true, {512, 256}).olderGamesLimit);

    EXPECT_EQ(closeFitWindow(FitEnding::BuildAsIs), FitOutcome::BuildAsIs);
    EXPECT_TRUE(presenter().fitRequest(true, {512, 256}).olderGamesLimit);
    ASSERT_TRUE(presenter().singleFitPage(square));
    EXPECT_EQ(presenter().singleFitPage(square)->rows().size(), 1u);
    EXPECT_EQ(presenter().buildRequest().sizeLimit, 122880);
    EXPECT_TRUE(presenter().animationNeedsFit({256, 256}));
}

// Dropped Half-Life 1 sprays go through their import, everything else is added; the import's
// frames are the program's own.
TEST_F(DialogPresenterTest, DroppedSpraysAreImportedAndTheirFramesBelongToTheProgram) {
    EXPECT_EQ(presenter().routeDropped(
                  {"/d/logo.WAD", "/d/a.png", "/d/.wad", "/d/wad", "/d/x.wad.png", "/d/tag.wad"}),
              (DroppedFiles{{"/d/logo.WAD", "/d/tag.wad"},
                            {"/d/a.png", "/d/.wad", "/d/wad", "/d/x.wad.png"}}));
    presenter().addSprayFrames(Texts{"/i/logo.pcx"});
    presenter().addSprayFrames(platform::Failure{"/d/tag.wad", "cannot be read"});
    EXPECT_EQ(entries(), Texts{"/i/logo.pcx"});
    EXPECT_EQ(presenter().importedFrames().paths(), Texts{"/i/logo.pcx"});
}

// What the player is told when Create ends: done, which failed, or nothing at all.
TEST_F(DialogPresenterTest, CreateEndsDoneOnlyWhenEveryPictureBecameASpray) {
    spray::BuildReport built;
    built.installed = {"/l/a.vtf"};
    built.pictures = {"/p/a.png"};
    built.complete = true;
    const std::optional<platform::Message> done = presenter().createEnded(built, false);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->icon, platform::MessageIcon::None);

    spray::BuildReport partly = built;
    partly.failures = {platform::Failure{"/p/b.png", "cannot be read"}};
    const std::optional<platform::Message> told = presenter().createEnded(partly, false);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->icon, platform::MessageIcon::Exclamation);
    EXPECT_NE(told->text.find("b.png"), std::string::npos) << told->text;

    EXPECT_FALSE(presenter().createEnded({}, true)); // stopped before anything was built
}

// Notes every change it is told of.
class RecordingView : public FrameListView {
public:
    void entryInserted(std::size_t row) override { told.push_back("+" + std::to_string(row)); }
    void entryRemoved(std::size_t row) override { told.push_back("-" + std::to_string(row)); }
    void entryChanged(std::size_t row) override { told.push_back("~" + std::to_string(row)); }
    void selectedRowChanged(std::optional<std::size_t> row) override {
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

// Steam in a folder of the test's own, with two accounts of the old layout and a mod.
class SteamAt : public platform::Registry {
public:
    explicit SteamAt(std::string path) : path_(std::move(path)) {}
    bool canOpen(platform::Hive, std::string_view) const override { return true; }
    std::optional<std::string> value(platform::Hive, std::string_view,
                                     std::string_view name) const override {
        return name == platform::kSteamPathValue ? std::optional(path_) : std::nullopt;
    }

private:
    std::string path_;
};

// The account and game the player chooses are the ones the next start shows.
TEST(DialogPresenterMemory, TheChosenAccountAndGameComeBackAtTheNextStart) {
    testing::TempDir root;
    const fs::path steam = root.path() / "steam";
    for (const char* folder : {"SteamApps/alice/counter-strike source",
                               "SteamApps/bob/counter-strike source", "SteamApps/SourceMods/mymod"})
        fs::create_directories(steam / folder);
    fs::create_directories(root.path() / "program");
    testing::ScriptedPrompt prompt;
    const auto start = [&] {
        return DialogPresenter(*Session::start(
            prompt, SteamAt(steam.string()),
            platform::Installation::portableAt((root.path() / "program").string())));
    };
    {
        DialogPresenter first = start();
        EXPECT_EQ(first.session().selectedAccount(), "alice");
        (void)first.selectAccount("bob");
        first.selectGame("mymod");
    }
    const DialogPresenter second = start();
    EXPECT_EQ(second.session().selectedAccount(), "bob");
    EXPECT_EQ(second.session().selectedGame(), "mymod");
}

} // namespace
} // namespace tavrix::app

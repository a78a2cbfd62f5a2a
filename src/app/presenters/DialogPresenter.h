#pragma once

#include "app/core/ImportedFrames.h"
#include "app/core/PictureSize.h"
#include "app/core/Session.h"
#include "app/presenters/AnimationSettings.h"
#include "app/presenters/FitWindowModel.h"
#include "app/presenters/FrameListModel.h"
#include "app/presenters/GaugePresenter.h"
#include "app/presenters/SingleFitModel.h"
#include "import/ImportFlow.h"
#include "platform/Prompt.h"
#include "sizing/AnimationFit.h"
#include "spray/FadeChoice.h"
#include "spray/SprayBuild.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavrix::app {

// What the main window's controls show.
struct DialogControls {
    bool createEnabled = false;
    bool removeEnabled = false;
    // Add, "^", "v", ">", the animation box and the account and game boxes; off while work runs,
    // since each would change the work's input.
    bool editingEnabled = true;
    bool animationChecked = false;
    bool gaugeShown = false;
    int gaugeValue = 0;
    bool markerShown = false;

    bool operator==(const DialogControls&) const = default;
};

// How the window goes on when the player closes it.
struct Closing {
    enum class Step {
        Now,                  // close
        AfterWork,            // stop the work; the window closes once it has ended
        AfterDeletingImports, // delete `files` first, asking about read-only ones
    };
    Step step = Step::Now;
    std::vector<std::string> files;
};

// What Create measures before it decides: the single sprays need every picture's sides for
// their fit page, the animation only its first frame's.
enum class CreateMeasure { EveryPicture, FirstFrame };

// Files dropped on the list: Half-Life 1 sprays, which no picture reader opens, go through their
// import; everything else is added as pictures.
struct DroppedFiles {
    std::vector<std::string> sprays;
    std::vector<std::string> pictures;

    bool operator==(const DroppedFiles&) const = default;
};

// The main dialog's state and decisions, for any window: the frames, their selection, the
// animation settings, the limit, the account and game, the imported frames, whether work runs,
// and what Create builds and asks first. The window reports what the player did and shows what
// `controls` says; it decides nothing. The one writer of the animation settings.
class DialogPresenter {
public:
    explicit DialogPresenter(Session session) : session_(std::move(session)) {}

    Session& session() { return session_; }
    const Session& session() const { return session_; }
    FrameListModel& frames() { return frames_; }
    const FrameListModel& frames() const { return frames_; }
    const ImportedFrames& importedFrames() const { return importedFrames_; }
    const AnimationSettings& animation() const { return settings_; }
    // The animation's exact size as the gauge last showed it.
    std::int64_t predictedSize() const { return gauge_.state().bytes; }

    // The frame list.
    void addPicture(std::string path) { frames_.add(std::move(path)); }
    void addFading(std::string near, spray::FadeChoice fade);
    // A frame file an importer wrote, deleted when its entry goes or the window closes; with its
    // delay when it is a GIF frame.
    void addImportedFrame(std::string path, std::optional<std::uint16_t> delay = std::nullopt);
    // A GIF import ended: the frames it wrote are added, even when it failed or was stopped, and
    // tick the animation box, since a GIF's frames are meant as one animation.
    void addGifFrames(const import::GifImport& result);
    // The same for the GIF at `path`; gives what to tell the player when the import failed or
    // was stopped, since silence would leave him guessing why the list changed only partly.
    std::optional<platform::Message> gifImported(const import::GifImport& result,
                                                 const std::string& path);
    // A Half-Life 1 spray import ended: its frames are added; a failure has told of itself.
    void addSprayFrames(const import::ImportResult& result);
    // Removes the selected entry; gives the imported frame files that go with it, for deleting
    // off the window's thread. Nothing without a selection.
    std::optional<std::vector<std::string>> removeSelected();
    void moveUp() { frames_.moveSelectedUp(); }
    void moveDown() { frames_.moveSelectedDown(); }
    DroppedFiles routeDropped(const std::vector<std::string>& paths) const;

    // The boxes.
    void setAnimationMode(bool ticked) { settings_.animationMode = ticked; }
    // The account chosen: gives the games to list for it.
    std::vector<std::string> selectAccount(const std::string& account);
    // The game chosen: the gauge, the popup and the fit window measure against its limit.
    void selectGame(const std::string& game);

    // The popup's "New Size:" pick, for every frame of the animation.
    void chooseFrameSize(int edge) { settings_.chosenFrameSize = edge; }

    // Create.
    CreateMeasure createMeasure() const {
        return settings_.animationMode ? CreateMeasure::FirstFrame : CreateMeasure::EveryPicture;
    }
    // The frame list and the animation as Create would build it, for the fit window; `fromCreate`
    // offers to build it as it is.
    FitRequest fitRequest(bool fromCreate, MappedSize firstFrame) const;
    // The animation Create would build is over the chosen limit: the fit window comes first.
    bool animationNeedsFit(MappedSize firstFrame) const;
    // The single sprays' fit page for these pictures; nothing when every spray as Create builds it
    // is within the chosen limit.
    std::optional<SingleFitModel> singleFitPage(std::vector<SizedPicture> pictures) const;
    // The fit window ended so: the limit chosen there stays chosen; a line used becomes the
    // animation's frame size and step, and ticks the animation box.
    FitOutcome fitWindowClosed(const FitWindowModel& window, FitEnding ending, int selectedRow);
    // The single sprays' fit page ended: the limit chosen there stays chosen.
    void singleFitPageClosed(const SingleFitModel& page) {
        settings_.olderGamesLimit = page.olderGamesLimit();
    }
    // What Create builds: the list with the animation's settings under the chosen limit; single
    // sprays are kept at the size rule's sides where `asIs` says so, else fitted.
    spray::BuildRequest buildRequest(std::vector<bool> asIs = {}) const;
    // Create ended: "done" only when every picture became a spray, otherwise which did and which
    // did not; nothing when there is nothing to say.
    std::optional<platform::Message> createEnded(const spray::BuildReport& report,
                                                 bool animated) const;

    // Work began or ended. Gives the closing that waited for the work, once it has ended.
    std::optional<int> setBusy(bool busy);
    bool busy() const { return busy_; }
    // The player closes the window with `result`.
    Closing close(int result);
    // The window goes: every imported frame's file, to delete at once.
    std::vector<std::string> takeImportedFrames() { return importedFrames_.takeAll(); }

    // Sizes the animation Create would build and forgets a chosen frame size and step when the
    // list is empty or the box unticked. `firstFrame` gives the first entry's mapped size, asked
    // only when the animation takes its sides. The gauge waits while work runs.
    void updateGauge(const std::function<MappedSize()>& firstFrame);

    DialogControls controls() const;

private:
    // Keeps the account and game in settings.ini for the next start.
    void rememberChoice();
    Session session_;
    FrameListModel frames_;
    ImportedFrames importedFrames_;
    AnimationSettings settings_;
    SizeGaugePresenter gauge_{settings_};
    bool busy_ = false;
    std::optional<int> closeWhenDone_;
};

} // namespace tavrix::app

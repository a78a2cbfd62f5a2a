#pragma once

#include "app/core/ImportedFrames.h"
#include "app/core/PictureSize.h"
#include "app/core/Session.h"
#include "app/presenters/FrameListModel.h"
#include "app/presenters/GaugePresenter.h"
#include "import/ImportFlow.h"
#include "sizing/AnimationFit.h"
#include "sizing/AnimationSettings.h"
#include "spray/FadeChoice.h"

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

// The main dialog's state and decisions, for any window: the frames, their selection, the
// animation settings, the limit, the account and game, the imported frames and whether work
// runs. The window reports what the player did and shows what `controls` says; it decides
// nothing. The one writer of the animation settings.
class DialogPresenter {
public:
    explicit DialogPresenter(Session session) : session_(std::move(session)) {}

    Session& session() { return session_; }
    const Session& session() const { return session_; }
    FrameListModel& frames() { return frames_; }
    const FrameListModel& frames() const { return frames_; }
    const ImportedFrames& importedFrames() const { return importedFrames_; }
    const sizing::AnimationSettings& animation() const { return settings_; }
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
    // Removes the selected entry; gives the imported frame files that go with it, for deleting
    // off the window's thread. Nothing without a selection.
    std::optional<std::vector<std::string>> removeSelected();
    void moveUp() { frames_.moveSelectedUp(); }
    void moveDown() { frames_.moveSelectedDown(); }

    // The boxes.
    void setAnimationMode(bool ticked) { settings_.animationMode = ticked; }
    // The account chosen: gives the games to list for it.
    std::vector<std::string> selectAccount(const std::string& account);
    // The game chosen: the gauge, the popup and the fit window measure against its limit.
    void selectGame(const std::string& game);

    // The popup's "New Size:" pick, for every frame of the animation.
    void chooseFrameSize(int edge) { settings_.chosenFrameSize = edge; }
    // The fit window closed: the limit chosen there stays chosen; a line used becomes the
    // animation's frame size and step.
    void fitWindowClosed(bool olderGamesLimit, const std::optional<sizing::FitLine>& usedLine);
    // The single sprays' fit page closed: the limit chosen there stays chosen.
    void singleFitWindowClosed(bool olderGamesLimit) {
        settings_.olderGamesLimit = olderGamesLimit;
    }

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
    Session session_;
    FrameListModel frames_;
    ImportedFrames importedFrames_;
    sizing::AnimationSettings settings_;
    SizeGaugePresenter gauge_{settings_};
    bool busy_ = false;
    std::optional<int> closeWhenDone_;
};

} // namespace tavrix::app

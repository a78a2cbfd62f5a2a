#pragma once

#include "app/core/FrameList.h"
#include "app/core/ImportedFrames.h"
#include "app/core/Session.h"
#include "app/presenters/AnimationSettings.h"
#include "app/presenters/DialogPresenter.h"
#include "app/presenters/FileChooser.h"
#include "app/presenters/SingleFitModel.h"
#include "app/presenters/WindowPrompt.h"
#include "app/ui/AddMenu.h"
#include "app/ui/FirstFrameWatch.h"
#include "app/ui/FitWindow.h"
#include "app/ui/SprayDialogControls.h"
#include "app/ui/SprayWorks.h"
#include "fileops/FileOperation.h"

#include <QDialog>
#include <QPointer>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QTimer;

namespace tavrix::app {

// The program's one window: the frame list, the account and game boxes, the buttons, the
// animation box and the size gauge. It reports what the player did to its presenter and shows
// what the presenter says; messages go through the window's boxes, file choices through the
// chooser, neither waiting for its answer. Builds, imports, deletes and the measuring of pictures
// run on other threads, one at a time, while the window goes on answering: each handler starts its
// work and returns, and the result comes back by signal. The controls that would change a work's
// input wait meanwhile, and so does the gauge; drops and clicks that arrive meanwhile, or while an
// open dialog of a work is up, wait their turn.
class SprayDialog : public QDialog {
    Q_OBJECT

public:
    SprayDialog(Session session, WindowPrompt& prompt, FileChooser& fileChooser,
                QWidget* parent = nullptr);
    // Stops the work and deletes the imported frames' files still left, keeping read-only ones:
    // nobody can be asked any more.
    ~SprayDialog() override;

    const Session& session() const { return presenter_.session(); }
    const FrameList& frameList() const { return presenter_.frames().list(); }
    const ImportedFrames& importedFrames() const { return presenter_.importedFrames(); }
    const AnimationSettings& animationSettings() const { return presenter_.animation(); }
    DialogPresenter& presenter() { return presenter_; }
    // The animation's exact size as the gauge last showed it.
    std::int64_t predictedSize() const { return presenter_.predictedSize(); }

    // Adds pictures the way Add adds what the open dialog gives: each at its sorted place but
    // those above the picture limit, which are named in a warning; the warning when neighbours
    // of this batch differ in size; then the buttons and the gauge follow.
    void addImages(const std::vector<std::string>& paths);

    // The menu's GIF import of a chosen file: its frames go into the list and tick the animation
    // box; a failure or a stop is told, with the frames kept.
    void importAnimatedGif(const std::string& path);

    // A fading spray's entry: the near picture, shown with the far one's name.
    void addFadingSpray(const std::string& near, const spray::FadeChoice& fade);

    // Work runs or waits to run.
    bool busy() const { return presenter_.busy(); }
    // The gauge's picture is being measured.
    bool gaugeMeasuring() const { return firstFrame_->measuring(); }

    // Adds a frame file an importer wrote: into the list and into the imported frames, which
    // delete it when its entry is removed or the window closes, with its delay when it is a GIF
    // frame.
    void addImportedFrame(const std::string& path,
                          std::optional<std::uint16_t> delay = std::nullopt);

    // Shows what the presenter says of every control.
    void showControls();
    // Predicts the animated spray's size and shows it in the gauge bar and the marker.
    void updateSizeGauge();

public slots:
    void onAdd();
    void onRemove();
    void onCreate();
    void onAbout();
    void onAddMenuChosen(AddMenuCommand command);
    void onMoveUp();
    void onMoveDown();
    void onAnimationToggled(bool checked);
    void onAccountChanged(int index);
    // The game chosen: the limits follow it.
    void onGameChanged(const QString& game);
    // The ">" menu of adding and importing.
    void onAddMenu();
    // Files dropped on the list: Half-Life 1 sprays are imported, everything else is added.
    void onFilesDropped(const std::vector<std::string>& paths);
    // The fit window for the frame list; a line chosen there is used for the animation.
    void onFitToSize();
    // Closing while work runs stops the work; the window closes once it has ended. The imported
    // frames' files are deleted first, while the window can still ask about a read-only one.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void connectControls();
    void connectFrameList();
    void fillAccountBox();
    void setBusy(bool busy);
    // The read-only question in the player's language.
    fileops::FileOperation::ReadOnlyQuestion readOnlyQuestion() const;

    // The first entry's mapped size as the gauge last measured it; 0 x 0 before.
    MappedSize knownFirstFrameSize();
    // Measures the first entry off the window's thread, then runs `then` with its size.
    void withFirstFrameSize(std::function<void(MappedSize)> then);

    void showAdded(const AddedPictures& added);
    // The fit window ended with `result`; the presenter takes what was chosen there.
    FitOutcome fitWindowClosed(const FitWindow& window, int result);
    void showGifImported(const import::GifImport& result, const std::string& path);
    void importHalfLifeSpray(const std::string& path);
    // Lets the player choose one file; `then` gets it unless the dialog was cancelled.
    void chooseOneFile(const OpenFileRequest& request, std::function<void(std::string)> then);

    // Builds the animation, after the fit window when it would be over the limit and unless the
    // player cancels there.
    void fitThenBuildAnimation(MappedSize firstFrame);
    // Builds the single sprays, after the fit window's page when pictures would be over the
    // chosen limit: each is fitted unless the player keeps it as it is; nothing when cancelled.
    void fitThenBuildSingles(std::vector<SizedPicture> pictures);
    // Single sprays are built as the size rule gives them where asIs says so, else fitted.
    void startBuild(bool animated, std::vector<bool> asIs = {});
    void showBuilt(const spray::BuildReport& report, bool animated);

    DialogPresenter presenter_;
    WindowPrompt& prompt_;
    FileChooser& fileChooser_;
    SprayDialogControls controls_{this};
    SprayWorks works_{presenter_.session(), prompt_, this};
    FirstFrameWatch* firstFrame_ = nullptr;
    QTimer* gaugeTimer_ = nullptr;
    QPointer<QWidget> focusBeforeWork_;
};

} // namespace tavrix::app

#pragma once

#include "app/core/FrameList.h"
#include "app/core/ImportedFrames.h"
#include "app/core/Session.h"
#include "app/core/SizeGauge.h"
#include "app/ui/FileChooser.h"
#include "app/ui/FirstFrameWatch.h"
#include "app/ui/FitWindow.h"
#include "app/ui/WindowThreadPrompt.h"
#include "build/AnimationSettings.h"
#include "fileops/FileOperation.h"
#include "import/ImportCounter.h"
#include "import/ImportFolder.h"
#include "platform/Prompt.h"

#include <QDialog>
#include <QPointer>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace tavrix::info {
class FrameListBox;
}

namespace tavrix::app {

class WorkProgressDialog;

// The program's one window: the frame list, the account and game boxes, the buttons, the
// animation box and the size gauge. It turns clicks into calls on the core and shows the
// results; messages go through the prompt, file choices through the chooser. Builds, imports
// and the measuring of pictures run on other threads while the window goes on answering; the
// controls that would change their input wait meanwhile, and so does the gauge.
class SprayDialog : public QDialog {
    Q_OBJECT

public:
    SprayDialog(Session session, platform::Prompt& prompt, FileChooser& fileChooser,
                QWidget* parent = nullptr);
    // Deletes the imported frames' files.
    ~SprayDialog() override;

    const Session& session() const { return session_; }
    const FrameList& frameList() const { return frameList_; }
    const ImportedFrames& importedFrames() const { return importedFrames_; }
    build::AnimationSettings& animationSettings() { return animationSettings_; }
    std::int32_t predictedSize() const { return gauge_.predictedSize(); }

    // Adds pictures the way Add adds what the open dialog gives: each at its sorted place but
    // those above the picture limit, which are named in a warning; the warning when neighbours
    // of this batch differ in size; then updateButtons and updateSizeGauge.
    void addImages(const std::vector<std::string>& paths);

    // The menu's GIF import of a chosen file: its frames go into the list and tick the animation
    // box; a failure or a stop is told, with the frames kept.
    void importAnimatedGif(const std::string& path);

    // Work runs on another thread.
    bool busy() const { return busy_; }
    // The gauge's picture is being measured.
    bool gaugeMeasuring() const { return firstFrame_->measuring(); }

    // Adds a frame file an importer wrote: into the list and into the imported frames, which
    // delete it when its entry is removed or the window closes, with its delay when it is a GIF
    // frame. The import ends with updateButtons and updateSizeGauge once all its frames are in.
    void addImportedFrame(const std::string& path,
                          std::optional<std::uint16_t> delay = std::nullopt);

    // Create and Remove work exactly when the list holds an entry.
    void updateButtons();
    // Predicts the animated spray's size and shows it in the gauge bar and the marker.
    void updateSizeGauge();

public slots:
    void onAdd();
    void onRemove();
    void onCreate();
    void onAbout();
    void onMoveUp();
    void onMoveDown();
    void onAnimationToggled(bool checked);
    void onAccountChanged(int index);
    // The ">" menu of adding and importing.
    void onAddMenu();
    // Files dropped on the list: Half-Life 1 sprays are imported, everything else is added.
    void onFilesDropped(const std::vector<std::string>& paths);
    // The fit window for the frame list; a line chosen there is used for the animation.
    void onFitToSize();
    // Closing while work runs stops the work; the window closes once it has ended.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void createControls();
    void nameControls();
    void layOutControls();
    void connectControls();
    void setCaptions();
    void fillAccountBox();
    void fillGameBox();

    // Runs `work` on another thread with the window's input held back and the gauge paused;
    // `progress` is the window that can stop it, if any.
    template <typename Work> auto runWork(Work work, WorkProgressDialog* progress = nullptr);
    void setBusy(bool busy);
    // The first entry's mapped size as the gauge knows it.
    MappedSize firstFrameSize();
    // A file operation whose read-only question speaks the player's language.
    fileops::FileOperation fileOperation();

    std::optional<std::string> chooseOneFile(const OpenFileRequest& request);
    // The two import paths of the menu: a file choice, then the import.
    void importChosenAnimatedGif();
    void importChosenHalfLifeSpray();
    void importHalfLifeSpray(const std::string& path);

    // The frame list and the animation as Create would build it, for the fit window.
    FitRequest fitRequest(bool fromCreate);
    // Before an animation over the limit is built: false when the user cancelled.
    bool fitBeforeCreate();

    std::size_t insertFrame(std::string path);
    std::optional<std::size_t> selectedRow() const;
    void selectRow(std::optional<std::size_t> row);
    void moveSelected(std::optional<std::size_t> row, std::optional<std::size_t> newRow);

    Session session_;
    platform::Prompt& prompt_;
    // The prompt that work on other threads uses.
    WindowThreadPrompt workPrompt_{prompt_, this};
    FileChooser& fileChooser_;
    bool busy_ = false;
    int worksRunning_ = 0;
    WorkProgressDialog* progress_ = nullptr;
    QPointer<QWidget> focusBeforeWork_;
    std::optional<int> closeWhenDone_;

    FrameList frameList_;
    ImportedFrames importedFrames_;
    build::AnimationSettings animationSettings_;
    // Numbers the imports so that their files never share a name, going on after any files a
    // run that ended without cleaning up left in the import folder.
    import::ImportCounter importCounter_{import::lastImportNumber(session_.programDirectory())};
    SizeGauge gauge_{animationSettings_};
    FirstFrameWatch* firstFrame_ = nullptr;

    info::FrameListBox* frameListBox_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* createButton_ = nullptr;
    QPushButton* infoButton_ = nullptr;
    QPushButton* moveUpButton_ = nullptr;
    QPushButton* moveDownButton_ = nullptr;
    QPushButton* addMenuButton_ = nullptr;
    QCheckBox* animationBox_ = nullptr;
    QComboBox* accountBox_ = nullptr;
    QComboBox* gameBox_ = nullptr;
    QProgressBar* gaugeBar_ = nullptr;
    QLabel* overLimitMarker_ = nullptr;
    QLabel* accountLabel_ = nullptr;
    QLabel* gameLabel_ = nullptr;
    QGroupBox* frameGroup_ = nullptr;
    QTimer* gaugeTimer_ = nullptr;
};

} // namespace tavrix::app

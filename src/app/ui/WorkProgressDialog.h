#pragma once

#include "app/core/AddWalk.h"
#include "app/presenters/ProgressModel.h"
#include "config/IniFile.h"
#include "import/ImportFlow.h"
#include "platform/CancelToken.h"
#include "spray/SprayBuild.h"

#include <QDialog>
#include <QElapsedTimer>

#include <cstddef>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace tavrix::app {

// Shown while sprays are built, a GIF or a Half-Life 1 spray is imported or added pictures are
// measured, which run on another thread: shows what its progress model says, with the step's
// time counted on its own timer so that the window moves while the compiler runs. Cancel, Escape
// and the close box ask the work to stop; the window goes when the work ends. It holds the
// window's input meanwhile.
class WorkProgressDialog : public QDialog {
    Q_OBJECT

public:
    using Kind = WorkKind;
    static constexpr int kTickMs = 250;
    // How long measuring or the spray import runs before the window shows.
    static constexpr int kShownAfterMs = 500;

    // Its texts come from `texts`, which outlives the window.
    WorkProgressDialog(Kind kind, const config::IniFile& texts, QWidget* parent);

    // For the work, from any thread: each report reaches the window on its own thread.
    spray::BuildProgress buildProgress();
    import::ImportProgress importProgress();
    AddProgress addProgress();
    const platform::CancelToken& cancelToken() const { return cancel_; }

    void showStage(const spray::BuildStage& stage);
    void showFramesWritten(int written, int frames);
    void showMeasuring(std::size_t index, std::size_t count, const std::string& path);
    // The import of `path` begins.
    void startImport(const std::string& path);
    // As Cancel does.
    void requestStop();

    QString pictureText() const;
    QString stepText() const;
    QPushButton* cancelButton() const { return cancelButton_; }

public slots:
    void reject() override { requestStop(); }

signals:
    // A build's report has been shown.
    void stageShown();

protected:
    void closeEvent(QCloseEvent* event) override;

    const ProgressModel& model() const { return model_; }

private:
    // Draws what the model says.
    void showModel();
    void growToTexts();
    void showElapsed();

    ProgressModel model_;
    platform::CancelToken cancel_;
    QLabel* picture_;
    QLabel* step_;
    QProgressBar* bar_;
    QPushButton* cancelButton_;
    QTimer* ticker_;
    int clockedStep_ = 0;
    QElapsedTimer stepClock_;
};

} // namespace tavrix::app

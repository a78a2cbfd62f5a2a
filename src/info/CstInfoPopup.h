#pragma once

#include "app/presenters/AnimationSettings.h"
#include "app/presenters/InfoPopupPresenter.h"
#include "config/IniFile.h"
#include "picture/FrameInspection.h"
#include "platform/Result.h"
#include "sizing/AnimationFit.h"
#include "spray/FadeChoice.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QPixmap>

#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;

namespace tavrix::info {

class AnimationPreview;

// The popup's captions, read from the language file once by the window that opens popups, so
// that opening one reads no file.
struct InfoPopupCaptions {
    std::string type, width, height, size, newSize, fitToSize;
    // A fading entry: its text in the list (%1 near, %2 far) and the popup's far line.
    std::string fadeEntry, farPicture;
    // For the lines and the reasons the popup shows; its texts come from memory.
    config::IniFile texts;

    static InfoPopupCaptions read(const config::IniFile& languageReader);
};

// The information popup of one frame: its path, a stretched preview, its format, its width and
// height with the spray sides they give, its file size with the predicted spray size, and in
// animation mode the "New Size:" box that picks one frame size for the whole animation, the way
// to the fit window, and the animation playing where the preview is. A frameless window of its
// own; it closes on a click on its surface and deletes itself when closed. The picture is read
// on a worker thread: the lines and the preview fill in once it is.
class CstInfoPopup : public QDialog {
    Q_OBJECT

public:
    // The preview area: the whole picture is stretched to exactly this many pixels.
    static constexpr int kPreviewWidth = 94;
    static constexpr int kPreviewHeight = 102;

    CstInfoPopup(InfoPopupCaptions captions, QWidget* parent);

    // Shows the path at once and fills the lines and the preview for the picture at `path` when
    // it has been read, as its presenter says under the settings (the limit chosen among them);
    // in animation mode the lines speak of `animation` as Create would build it.
    void showFrame(const std::string& path, const app::AnimationSettings& settings,
                   app::PopupAnimation animation = {});
    // The spray, as it will be built, is over the limit: the size line is red.
    bool predictionOverLimit() const { return presenter_ && presenter_->state().sizeOverLimit; }
    // The lines and the preview are filled.
    bool filled() const { return filled_; }
    // For a fading entry: the far picture's preview below the near one's, with a line naming it
    // and the level it shows from. The predicted size stays the near picture's: a fading spray
    // is as large as a plain one.
    void showFarPicture(const spray::FadeChoice& fade);
    bool hasFarPreview() const;
    QString farText() const;
    // In animation mode: plays the animation as it will be built in place of the preview.
    void playAnimation(const sizing::AnimationPlan& plan);

    // For tests and for the frame list: the texts shown.
    QString pathText() const;
    QString formatText() const;
    QString widthText() const;
    QString heightText() const;
    QString sizeText() const;
    bool hasPreview() const;
    QPixmap previewPixmap() const;
    QComboBox* newSizeBox() const { return newSizeBox_; }
    QLabel* newSizeCaption() const { return newSizeCaption_; }
    QPushButton* fitButton() const { return fitButton_; }
    AnimationPreview* animationPreview() const { return animation_; }

signals:
    // A size was picked in the "New Size:" box.
    void frameSizeChosen(int edge);
    // "Fit to size..." was clicked.
    void fitRequested();
    // The picture was read and its lines and preview shown.
    void frameFilled();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    void setCaptions();
    void onNewSizeSelected(int index);
    void showElidedPath();
    void fill();
    // Draws the lines and the "New Size:" box as the presenter says.
    void showState();
    void offerSizes();

    // What the worker thread read of the picture.
    struct Reading {
        picture::FrameInspection picture;
        platform::Result<std::int64_t> fileBytes = std::int64_t{0};
    };

    InfoPopupCaptions captions_;
    QString path_;
    QLabel* pathLabel_;
    QLabel* preview_;
    QLabel* typeCaption_;
    QLabel* widthCaption_;
    QLabel* heightCaption_;
    QLabel* sizeCaption_;
    QLabel* formatLine_;
    QLabel* widthLine_;
    QLabel* heightLine_;
    QLabel* sizeLine_;
    QComboBox* newSizeBox_;
    QLabel* newSizeCaption_;
    QPushButton* fitButton_;
    AnimationPreview* animation_ = nullptr;
    QLabel* farPreview_ = nullptr;
    QLabel* farLine_ = nullptr;
    QFutureWatcher<picture::FrameInspection> farReading_;
    int heightWithoutFit_ = 0;
    QFutureWatcher<Reading> reading_;
    std::optional<app::InfoPopupPresenter> presenter_;
    bool filled_ = false;
};

} // namespace tavrix::info

#pragma once

#include "app/presenters/FadingSprayModel.h"
#include "app/presenters/FileChooser.h"
#include "config/IniFile.h"
#include "picture/FrameInspection.h"
#include "spray/FadeChoice.h"

#include <QDialog>
#include <QFutureWatcher>

#include <cstdint>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;

namespace tavrix::app {

class FadingPreview;

// "Add a fading spray...": the near picture, the far picture (each chosen with the open dialog or
// dropped on the window), the level where the far one takes over, and the spray drawn at several
// sizes as the game would choose its levels. The pictures are read off the window's thread; what
// the window shows comes from its model.
class FadingSprayWindow : public QDialog {
    Q_OBJECT

public:
    // `limit` is the game's: the preview's sizes are those of the spray the build makes.
    FadingSprayWindow(const config::IniFile& texts, FileChooser& chooser,
                      OpenFileRequest pictureRequest, std::int64_t limit, QWidget* parent);

    void setNearPicture(const std::string& path);
    void setFarPicture(const std::string& path);
    // 1 to 4.
    void setLevel(int level);

    const std::string& nearPath() const { return model_.path(Side::Near); }
    spray::FadeChoice fade() const { return model_.fade(); }
    // Both pictures are read and can be made into a spray.
    bool ready() const { return model_.ready(); }

    FadingPreview* preview() const { return preview_; }
    QPushButton* nearButton() const { return nearButton_; }
    QPushButton* farButton() const { return farButton_; }
    QComboBox* levelBox() const { return levelBox_; }
    QPushButton* okButton() const { return okButton_; }

signals:
    // A picture was read and the preview shows it.
    void pictureRead();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    using Side = FadingSprayModel::Side;

    // How one of the two pictures is drawn: its line, its reading and its preview.
    struct Picture {
        explicit Picture(Side which) : side(which) {}

        Side side;
        QLabel* line = nullptr;
        QFutureWatcher<picture::FrameInspection>* reading = nullptr;
        QImage image;
    };

    // Makes the picture's line and reading; gives its choose button.
    QPushButton* pictureRow(Picture& picture);
    void choose(Picture& picture);
    void setPicture(Picture& picture, const std::string& path);
    void onRead(Picture& picture);
    void refresh();

    const config::IniFile& texts_;
    FileChooser& chooser_;
    OpenFileRequest pictureRequest_;
    FadingSprayModel model_;
    Picture near_{Side::Near};
    Picture far_{Side::Far};
    QPushButton* nearButton_ = nullptr;
    QPushButton* farButton_ = nullptr;
    QComboBox* levelBox_ = nullptr;
    FadingPreview* preview_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

// Opens the window over `owner` without waiting for it; `add` gets the pair once OK is pressed.
// The window deletes itself when it closes.
FadingSprayWindow* openFadingSprayWindow(QWidget* owner, const config::IniFile& texts,
                                         FileChooser& chooser, std::int64_t limit,
                                         std::function<void(std::string, spray::FadeChoice)> add);

} // namespace tavrix::app

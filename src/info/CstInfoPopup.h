#pragma once

#include "config/IniFile.h"

#include <QDialog>
#include <QPixmap>

#include <string>

class QComboBox;
class QLabel;

namespace tavrix::info {

// The information popup of one frame: its path, a stretched preview, its format, its width and
// height with the spray sides they give, its file size with the predicted spray size, and in
// animation mode the "New Size:" box that picks one frame size for the whole animation. A
// frameless window of its own; it closes on a click on its surface and deletes itself when
// closed.
class CstInfoPopup : public QDialog {
    Q_OBJECT

public:
    // The preview area: the whole picture is stretched to exactly this many pixels.
    static constexpr int kPreviewWidth = 94;
    static constexpr int kPreviewHeight = 102;

    // Captions come from language.ini of the program directory.
    CstInfoPopup(const std::string& programDirectory, QWidget* parent);

    // Fills the lines and the preview for the picture at `path`; outside animation mode the
    // "New Size:" box is hidden.
    void showFrame(const std::string& path, bool animationMode, int chosenFrameSize);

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

signals:
    // A size was picked in the "New Size:" box.
    void frameSizeChosen(int edge);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    void setCaptions();
    void onNewSizeSelected(int index);
    void showElidedPath();

    config::IniFile languageReader_;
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
};

} // namespace tavrix::info

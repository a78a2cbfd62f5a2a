#pragma once

#include "build/SprayBuild.h"

#include <QDialog>

#include <cstddef>
#include <string>

class QLabel;
class QProgressBar;

namespace tavrix::app {

// Shown while sprays are built: names the picture in work and how far the build is. Builds
// run on the window's thread, so each step lets the window repaint (but takes no input) and
// the program never looks frozen. It cannot be closed; it goes when the build ends.
class BuildProgressDialog : public QDialog {
    Q_OBJECT

public:
    BuildProgressDialog(std::size_t pictureCount, QWidget* parent);

    // Called by the build before each picture.
    void showPicture(std::size_t index, std::size_t count, const std::string& path);
    build::BuildProgress callback();

    QString pictureText() const;

public slots:
    void reject() override {} // Escape and the close box do not stop a build

private:
    void repaintNow();

    QLabel* picture_;
    QProgressBar* bar_;
};

} // namespace tavrix::app

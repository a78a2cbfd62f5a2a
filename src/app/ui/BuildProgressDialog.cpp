/*
 * A modal progress window driven by the build's callback. Each call names the picture and moves
 * the bar, then processes pending events so the window repaints while the build runs on the
 * window's thread.
 */
#include "app/ui/BuildProgressDialog.h"

#include "platform/ProgramName.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace tavrix::app {

BuildProgressDialog::BuildProgressDialog(std::size_t pictureCount, QWidget* parent)
    : QDialog(parent), picture_(new QLabel(this)), bar_(new QProgressBar(this)) {
    setWindowTitle(QString::fromStdString(platform::programName()));
    // CustomizeWindowHint with only the title hint leaves out the close button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowModality(Qt::ApplicationModal);
    picture_->setTextFormat(Qt::PlainText);
    // The label starts at least 48 average characters wide, so the window does not open too narrow
    // for a name.
    picture_->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    bar_->setRange(0, static_cast<int>(pictureCount));
    bar_->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture_);
    layout->addWidget(bar_);
    show();
    // The window is painted at once, before the build's first picture arrives.
    repaintNow();
}

void BuildProgressDialog::showPicture(std::size_t index, std::size_t count,
                                      const std::string& path) {
    const QString name = QFileInfo(QFile::decodeName(path.c_str())).fileName();
    // The count starts from one: index 0 of 3 reads "1 / 3: name".
    picture_->setText(QStringLiteral("%1 / %2: %3").arg(index + 1).arg(count).arg(name));
    picture_->setToolTip(QFile::decodeName(path.c_str()));
    bar_->setMaximum(static_cast<int>(count));
    // The bar shows the pictures already done, so index 0 leaves it empty; the maximum follows
    // `count` in case it differs from the count given at construction.
    bar_->setValue(static_cast<int>(index));
    repaintNow();
}

build::BuildProgress BuildProgressDialog::callback() {
    return [this](std::size_t index, std::size_t count, const std::string& path) {
        showPicture(index, count, path);
    };
}

QString BuildProgressDialog::pictureText() const {
    return picture_->text();
}

void BuildProgressDialog::repaintNow() {
    // Excluding user input keeps clicks and keys from reaching the window in the middle of a
    // build.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tavrix::app

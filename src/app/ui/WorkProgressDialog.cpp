#include "app/ui/WorkProgressDialog.h"

#include "platform/ProgramName.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tavrix::app {

namespace {

// The steps of one picture as the bar counts them.
constexpr int kStepsPerPicture = 3;

QString fileName(const std::string& path) {
    return QFileInfo(QFile::decodeName(path.c_str())).fileName();
}

QString stepName(build::BuildStep step, bool frame) {
    switch (step) {
    case build::BuildStep::Preparing:
        return frame ? QStringLiteral("Preparing the frame")
                     : QStringLiteral("Preparing the picture");
    case build::BuildStep::Compiling:
        return QStringLiteral("Compiling the texture");
    case build::BuildStep::Installing:
        return QStringLiteral("Installing the spray");
    }
    return {};
}

} // namespace

WorkProgressDialog::WorkProgressDialog(Kind kind, QWidget* parent)
    : QDialog(parent), kind_(kind), picture_(new QLabel(this)), step_(new QLabel(this)),
      bar_(new QProgressBar(this)), cancelButton_(new QPushButton(QStringLiteral("Cancel"), this)),
      ticker_(new QTimer(this)) {
    setWindowTitle(QString::fromStdString(platform::programName()));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    for (QLabel* label : {picture_, step_})
        label->setTextFormat(Qt::PlainText);
    picture_->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    bar_->setRange(0, 1);
    bar_->setValue(0);
    cancelButton_->setAutoDefault(false);
    connect(cancelButton_, &QPushButton::clicked, this, &WorkProgressDialog::requestStop);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture_);
    layout->addWidget(step_);
    layout->addWidget(bar_);
    layout->addLayout(buttons);
    ticker_->setInterval(kTickMs);
    connect(ticker_, &QTimer::timeout, this, &WorkProgressDialog::showElapsed);
    ticker_->start();
    if (kind_ != Kind::Adding) {
        show();
        return;
    }
    // Most Adds end before anyone could read the window.
    startStep(QStringLiteral("Measuring the pictures"));
    QTimer::singleShot(kAddingShownAfterMs, this, &QWidget::show);
}

build::BuildProgress WorkProgressDialog::buildProgress() {
    return [this](const build::BuildStage& stage) {
        QMetaObject::invokeMethod(
            this, [this, stage] { showStage(stage); }, Qt::QueuedConnection);
    };
}

// Spelt out in full: a line that starts with "import" reads to the formatter as a module import.
tavrix::import::ImportProgress WorkProgressDialog::importProgress() {
    return [this](int written, int frames) {
        QMetaObject::invokeMethod(
            this, [this, written, frames] { showFramesWritten(written, frames); },
            Qt::QueuedConnection);
    };
}

AddProgress WorkProgressDialog::addProgress() {
    return [this](std::size_t index, std::size_t count, const std::string& path) {
        QMetaObject::invokeMethod(
            this, [this, index, count, path] { showMeasuring(index, count, path); },
            Qt::QueuedConnection);
    };
}

void WorkProgressDialog::showStage(const build::BuildStage& stage) {
    const int count = static_cast<int>(stage.count);
    const int index = static_cast<int>(stage.index);
    const int step = static_cast<int>(stage.step);
    const QString name = fileName(stage.path);
    if (kind_ == Kind::Animation) {
        // The frames one by one, then the whole animation compiled and installed.
        picture_->setText(
            stage.step == build::BuildStep::Preparing
                ? QStringLiteral("Frame %1 of %2: %3").arg(index + 1).arg(count).arg(name)
                : QStringLiteral("Animation of %1 frames: %2").arg(count).arg(name));
        bar_->setRange(0, count + 2);
        bar_->setValue(stage.step == build::BuildStep::Preparing ? index : count + step - 1);
    } else {
        picture_->setText(
            QStringLiteral("Picture %1 of %2: %3").arg(index + 1).arg(count).arg(name));
        bar_->setRange(0, count * kStepsPerPicture);
        bar_->setValue(index * kStepsPerPicture + step);
    }
    picture_->setToolTip(QFile::decodeName(stage.path.c_str()));
    if (!cancel_.cancelled())
        startStep(stepName(stage.step, kind_ == Kind::Animation));
}

void WorkProgressDialog::showFramesWritten(int written, int frames) {
    picture_->setText(QStringLiteral("Frames written: %1 of %2").arg(written).arg(frames));
    bar_->setRange(0, frames);
    bar_->setValue(written);
}

void WorkProgressDialog::showMeasuring(std::size_t index, std::size_t count,
                                       const std::string& path) {
    picture_->setText(
        QStringLiteral("Picture %1 of %2: %3").arg(index + 1).arg(count).arg(fileName(path)));
    picture_->setToolTip(QFile::decodeName(path.c_str()));
    bar_->setRange(0, static_cast<int>(count));
    bar_->setValue(static_cast<int>(index));
}

void WorkProgressDialog::startImport(const std::string& path) {
    picture_->setText(QStringLiteral("Reading %1").arg(fileName(path)));
    picture_->setToolTip(QFile::decodeName(path.c_str()));
    startStep(QStringLiteral("Importing the frames"));
}

void WorkProgressDialog::requestStop() {
    if (cancel_.cancelled())
        return;
    cancel_.cancel();
    cancelButton_->setEnabled(false);
    cancelButton_->setText(QStringLiteral("Stopping..."));
    startStep(QStringLiteral("Stopping"));
}

void WorkProgressDialog::closeEvent(QCloseEvent* event) {
    // The window goes when the work has ended, not before.
    event->ignore();
    requestStop();
}

void WorkProgressDialog::startStep(const QString& text) {
    stepName_ = text;
    stepClock_.start();
    showElapsed();
}

void WorkProgressDialog::showElapsed() {
    if (stepName_.isEmpty())
        return;
    const qint64 seconds = stepClock_.isValid() ? stepClock_.elapsed() / 1000 : 0;
    step_->setText(QStringLiteral("%1... %2 s").arg(stepName_).arg(seconds));
}

QString WorkProgressDialog::pictureText() const {
    return picture_->text();
}

QString WorkProgressDialog::stepText() const {
    return step_->text();
}

} // namespace tavrix::app

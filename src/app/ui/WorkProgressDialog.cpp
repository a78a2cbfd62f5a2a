/*
 * Builds the progress window's picture label, step label, bar and Cancel button, and redraws them
 * from the progress model after each report. Reports from the work's thread come in through queued
 * calls, so the model and the widgets are only touched on the window's thread. A timer redraws the
 * step's elapsed seconds on every tick, and the clock restarts whenever the model's step number
 * changes. Cancel, Escape and the close box all end in requestStop, which sets the cancel token
 * only when the model takes the stop.
 */
#include "app/ui/WorkProgressDialog.h"

#include "platform/ProgramName.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tavrix::app {

namespace {

QString fromText(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

WorkProgressDialog::WorkProgressDialog(Kind kind, const config::IniFile& texts, QWidget* parent)
    : QDialog(parent), model_(kind, texts), picture_(new QLabel(this)), step_(new QLabel(this)),
      bar_(new QProgressBar(this)), cancelButton_(new QPushButton(this)),
      ticker_(new QTimer(this)) {
    setWindowTitle(QString::fromStdString(platform::programName()));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // Plain text, so that a file name holding markup characters shows as it stands.
    for (QLabel* label : {picture_, step_})
        label->setTextFormat(Qt::PlainText);
    // Leaves room for about 48 average characters before the window has to grow.
    picture_->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    // Not auto-default, so that Enter does not press Cancel.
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
    showModel();
    // A kind that is not shown at once appears only after 500 ms, so a short measuring never
    // flashes a window; with `this` as context, the delayed show is dropped if the window is
    // deleted first.
    if (model_.shownAtOnce())
        show();
    else
        QTimer::singleShot(kShownAfterMs, this, &QWidget::show);
}

spray::BuildProgress WorkProgressDialog::buildProgress() {
    // The stage is copied into the queued call, because that call runs after the reporting call
    // has returned.
    return [this](const spray::BuildStage& stage) {
        // Queued, because the report comes from the work's thread and widgets belong to the
        // window's thread.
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
    // The path is captured as a string copy, so the caller's string need not outlive the report.
    return [this](std::size_t index, std::size_t count, const std::string& path) {
        QMetaObject::invokeMethod(
            this, [this, index, count, path] { showMeasuring(index, count, path); },
            Qt::QueuedConnection);
    };
}

void WorkProgressDialog::showStage(const spray::BuildStage& stage) {
    model_.showStage(stage);
    showModel();
    emit stageShown();
}

void WorkProgressDialog::showFramesWritten(int written, int frames) {
    model_.showFramesWritten(written, frames);
    showModel();
}

void WorkProgressDialog::showMeasuring(std::size_t index, std::size_t count,
                                       const std::string& path) {
    model_.showMeasuring(index, count, path);
    showModel();
}

void WorkProgressDialog::startImport(const std::string& path) {
    model_.startImport(path);
    showModel();
}

void WorkProgressDialog::requestStop() {
    // When the model does not take the stop, for example because a stop was already asked for, the
    // token and the display stay as they are.
    if (!model_.requestStop())
        return;
    cancel_.cancel();
    showModel();
}

void WorkProgressDialog::closeEvent(QCloseEvent* event) {
    // The window goes when the work has ended, not before.
    event->ignore();
    requestStop();
}

void WorkProgressDialog::showModel() {
    picture_->setText(fromText(model_.pictureText()));
    // decodeName turns the path's local 8-bit bytes into text for the tooltip.
    picture_->setToolTip(QFile::decodeName(model_.picturePath().c_str()));
    bar_->setRange(0, model_.barMaximum());
    bar_->setValue(model_.barValue());
    cancelButton_->setText(fromText(model_.cancelText()));
    cancelButton_->setEnabled(!model_.stopping());
    // clockedStep_ starts at 0, so the clock starts on the first step number that differs from 0.
    // For example, going from step 2 to step 3 restarts the count at 0 seconds.
    if (clockedStep_ != model_.stepNumber()) {
        clockedStep_ = model_.stepNumber();
        stepClock_.start();
    }
    showElapsed();
}

void WorkProgressDialog::growToTexts() {
    // The labels' minimum width would let a longer text be cut; the window grows instead.
    layout()->activate();
    // The layout is activated first, so that the size hint reflects the new texts.
    const int wanted = sizeHint().width();
    if (wanted > width())
        resize(wanted, height());
}

void WorkProgressDialog::showElapsed() {
    // Until the clock has started it is invalid, and 0 seconds shows; 2600 ms elapsed shows as 2.
    const qint64 seconds = stepClock_.isValid() ? stepClock_.elapsed() / 1000 : 0;
    step_->setText(fromText(model_.stepText(seconds)));
    growToTexts();
}

QString WorkProgressDialog::pictureText() const {
    return picture_->text();
}

QString WorkProgressDialog::stepText() const {
    return step_->text();
}

} // namespace tavrix::app

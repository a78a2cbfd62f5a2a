#include "app/ui/WorkProgressDialog.h"

#include "platform/ProgramName.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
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

std::string number(std::size_t value) {
    return std::to_string(value);
}

} // namespace

WorkProgressDialog::WorkProgressDialog(Kind kind, const config::IniFile& texts, QWidget* parent)
    : QDialog(parent), kind_(kind), texts_(texts), picture_(new QLabel(this)),
      step_(new QLabel(this)), bar_(new QProgressBar(this)),
      cancelButton_(new QPushButton(text(config::lang::kButtonCancel), this)),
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
    if (kind_ != Kind::Adding && kind_ != Kind::SprayImport) {
        show();
        return;
    }
    // Most Adds and spray imports end before anyone could read the window.
    if (kind_ == Kind::Adding)
        startStep(text(config::lang::kProgressMeasuring));
    QTimer::singleShot(kShownAfterMs, this, &QWidget::show);
}

spray::BuildProgress WorkProgressDialog::buildProgress() {
    return [this](const spray::BuildStage& stage) {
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

QString WorkProgressDialog::text(const config::LanguageKey& key,
                                 std::initializer_list<std::string_view> values) const {
    return QString::fromStdString(config::languageText(texts_, key, values));
}

QString WorkProgressDialog::stepName(spray::BuildStep step) const {
    namespace lang = config::lang;
    switch (step) {
    case spray::BuildStep::Preparing:
        return text(kind_ == Kind::Animation ? lang::kProgressPreparingFrame
                                             : lang::kProgressPreparingPicture);
    case spray::BuildStep::Compiling:
        return text(lang::kProgressCompiling);
    case spray::BuildStep::Installing:
        return text(lang::kProgressInstalling);
    }
    return {};
}

AddProgress WorkProgressDialog::addProgress() {
    return [this](std::size_t index, std::size_t count, const std::string& path) {
        QMetaObject::invokeMethod(
            this, [this, index, count, path] { showMeasuring(index, count, path); },
            Qt::QueuedConnection);
    };
}

void WorkProgressDialog::showStage(const spray::BuildStage& stage) {
    namespace lang = config::lang;
    const int count = static_cast<int>(stage.count);
    const int index = static_cast<int>(stage.index);
    const int step = static_cast<int>(stage.step);
    const std::string name = fileName(stage.path).toStdString();
    if (kind_ == Kind::Animation) {
        // The frames one by one, then the whole animation compiled and installed.
        picture_->setText(
            stage.step == spray::BuildStep::Preparing
                ? text(lang::kProgressFrame, {number(stage.index + 1), number(stage.count), name})
                : text(lang::kProgressAnimation, {number(stage.count), name}));
        bar_->setRange(0, count + 2);
        bar_->setValue(stage.step == spray::BuildStep::Preparing ? index : count + step - 1);
    } else {
        picture_->setText(
            text(lang::kProgressPicture, {number(stage.index + 1), number(stage.count), name}));
        bar_->setRange(0, count * kStepsPerPicture);
        bar_->setValue(index * kStepsPerPicture + step);
    }
    picture_->setToolTip(QFile::decodeName(stage.path.c_str()));
    if (!cancel_.cancelled())
        startStep(stepName(stage.step));
    growToTexts();
    emit stageShown();
}

void WorkProgressDialog::showFramesWritten(int written, int frames) {
    picture_->setText(text(config::lang::kProgressFramesWritten,
                           {std::to_string(written), std::to_string(frames)}));
    bar_->setRange(0, frames);
    bar_->setValue(written);
    growToTexts();
}

void WorkProgressDialog::showMeasuring(std::size_t index, std::size_t count,
                                       const std::string& path) {
    picture_->setText(
        text(config::lang::kProgressPicture,
             {std::to_string(index + 1), std::to_string(count), fileName(path).toStdString()}));
    picture_->setToolTip(QFile::decodeName(path.c_str()));
    bar_->setRange(0, static_cast<int>(count));
    bar_->setValue(static_cast<int>(index));
}

void WorkProgressDialog::startImport(const std::string& path) {
    picture_->setText(text(config::lang::kProgressReading, {fileName(path).toStdString()}));
    picture_->setToolTip(QFile::decodeName(path.c_str()));
    startStep(text(kind_ == Kind::SprayImport ? config::lang::kProgressImportingSpray
                                              : config::lang::kProgressImporting));
}

void WorkProgressDialog::requestStop() {
    if (cancel_.cancelled())
        return;
    cancel_.cancel();
    cancelButton_->setEnabled(false);
    cancelButton_->setText(text(config::lang::kProgressStoppingButton));
    startStep(text(config::lang::kProgressStopping));
}

void WorkProgressDialog::closeEvent(QCloseEvent* event) {
    // The window goes when the work has ended, not before.
    event->ignore();
    requestStop();
}

void WorkProgressDialog::growToTexts() {
    // The labels' minimum width would let a longer text be cut; the window grows instead.
    layout()->activate();
    const int wanted = sizeHint().width();
    if (wanted > width())
        resize(wanted, height());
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
    step_->setText(
        text(config::lang::kProgressElapsed, {stepName_.toStdString(), std::to_string(seconds)}));
    growToTexts();
}

QString WorkProgressDialog::pictureText() const {
    return picture_->text();
}

QString WorkProgressDialog::stepText() const {
    return step_->text();
}

} // namespace tavrix::app

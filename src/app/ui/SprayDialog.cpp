#include "app/ui/SprayDialog.h"

#include "app/core/AnimationFitting.h"
#include "app/core/ImageFileFilter.h"
#include "app/core/SprayDoneMessage.h"
#include "app/presenters/AnimationSize.h"
#include "app/presenters/CreateRequest.h"
#include "app/ui/AboutDialog.h"
#include "app/ui/AppIcon.h"
#include "app/ui/SingleFitWindow.h"
#include "config/LanguageTexts.h"
#include "fileops/FileOperation.h"
#include "info/FrameListBox.h"
#include "platform/ProgramName.h"
#include "spray/BuildSummary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace tavrix::app {

namespace {

constexpr int kGaugeIntervalMs = 250;

} // namespace

SprayDialog::SprayDialog(Session session, WindowPrompt& prompt, FileChooser& fileChooser,
                         QWidget* parent)
    : QDialog(parent), session_(std::move(session)), prompt_(prompt), fileChooser_(fileChooser) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(appIcon());
    controls_.frameListBox->setInfoPopupContext(
        info::InfoPopupCaptions::read(session_.languageReader()), &animationSettings_);
    controls_.frameListBox->setAnimationSource([this] {
        return currentAnimation(frameList_.entries(), animationSettings_, knownFirstFrameSize());
    });
    connectControls();
    setWindowTitle(QString::fromStdString(session_.windowTitle()));
    fillAccountBox();
    firstFrame_ = new FirstFrameWatch(this);
    connect(firstFrame_, &FirstFrameWatch::changed, this, &SprayDialog::updateSizeGauge);
    gaugeTimer_ = new QTimer(this);
    connect(gaugeTimer_, &QTimer::timeout, this, &SprayDialog::updateSizeGauge);
    gaugeTimer_->start(kGaugeIntervalMs);
    controls_.setCaptions(session_.languageReader(), this);
}

fileops::FileOperation::ReadOnlyQuestion SprayDialog::readOnlyQuestion() const {
    return [&texts = session_.languageReader()](const std::string& name) {
        return config::readOnlyQuestion(texts, name);
    };
}

SprayDialog::~SprayDialog() {
    works_.stopForGood();
    works_.deleteFilesNow(importedFrames_.takeAll());
}

void SprayDialog::connectControls() {
    const SprayDialogControls& c = controls_;
    connect(c.closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(c.addButton, &QPushButton::clicked, this, &SprayDialog::onAdd);
    connect(c.removeButton, &QPushButton::clicked, this, &SprayDialog::onRemove);
    connect(c.createButton, &QPushButton::clicked, this, &SprayDialog::onCreate);
    connect(c.infoButton, &QPushButton::clicked, this, &SprayDialog::onAbout);
    connect(c.moveUpButton, &QPushButton::clicked, this, &SprayDialog::onMoveUp);
    connect(c.moveDownButton, &QPushButton::clicked, this, &SprayDialog::onMoveDown);
    connect(c.addMenuButton, &QPushButton::clicked, this, &SprayDialog::onAddMenu);
    connect(c.animationBox, &QCheckBox::toggled, this, &SprayDialog::onAnimationToggled);
    connect(c.accountBox, &QComboBox::currentIndexChanged, this, &SprayDialog::onAccountChanged);
    connect(c.gameBox, &QComboBox::currentTextChanged, this, &SprayDialog::onGameChanged);
    // Taken after the drop has ended, so that the file manager is not kept waiting.
    connect(c.frameListBox, &info::FrameListBox::filesDropped, this,
            [this](const std::vector<std::string>& paths) {
                QMetaObject::invokeMethod(
                    this, [this, paths] { onFilesDropped(paths); }, Qt::QueuedConnection);
            });
    connect(c.frameListBox, &info::FrameListBox::fitToSizeRequested, this,
            &SprayDialog::onFitToSize);
    connect(&works_, &SprayWorks::busyChanged, this, &SprayDialog::setBusy);
}

void SprayDialog::fillAccountBox() {
    const QSignalBlocker quiet(controls_.accountBox);
    fillComboBox(controls_.accountBox, session_.accounts());
    fillComboBox(controls_.gameBox, session_.games());
}

void SprayDialog::onAccountChanged(int index) {
    if (index < 0)
        return;
    session_.selectAccount(controls_.accountBox->itemText(index).toStdString());
    fillComboBox(controls_.gameBox, session_.games());
}

void SprayDialog::onGameChanged(const QString& game) {
    // The gauge, the popup and the fit window measure against the game's limit from now on.
    session_.selectGame(game.toStdString());
    animationSettings_.gameLimit = session_.selectedGameLimit();
}

void SprayDialog::setBusy(bool busy) {
    busy_ = busy;
    // Disabling the focused button hands the focus on; it comes back when the work is done.
    if (busy)
        focusBeforeWork_ = focusWidget();
    controls_.holdInput(busy);
    if (busy) {
        gaugeTimer_->stop();
        return;
    }
    gaugeTimer_->start(kGaugeIntervalMs);
    updateButtons();
    updateSizeGauge();
    if (focusBeforeWork_ && focusBeforeWork_->isEnabled())
        focusBeforeWork_->setFocus();
    // Closed meanwhile: now that the work has told what came of it.
    if (const std::optional<int> result = std::exchange(closeWhenDone_, std::nullopt))
        QTimer::singleShot(0, this, [this, result] { done(*result); });
}

void SprayDialog::done(int result) {
    if (busy_) {
        closeWhenDone_ = result;
        works_.stop();
        return;
    }
    if (importedFrames_.paths().empty()) {
        QDialog::done(result);
        return;
    }
    closeWhenDone_ = result;
    works_.deleteFiles(importedFrames_.takeAll(), readOnlyQuestion());
}

MappedSize SprayDialog::knownFirstFrameSize() {
    if (frameList_.empty())
        return {};
    return firstFrame_->sizeOf(frameList_.entries().front()).value_or(MappedSize{});
}

void SprayDialog::withFirstFrameSize(std::function<void(MappedSize)> then) {
    if (frameList_.empty())
        then({});
    else
        works_.measure(frameList_.entries().front(), std::move(then));
}

void SprayDialog::addImages(const std::vector<std::string>& paths) {
    if (paths.empty()) {
        updateButtons();
        updateSizeGauge();
        return;
    }
    works_.add(paths, [this](AddedPictures added) { showAdded(added); });
}

void SprayDialog::showAdded(const AddedPictures& added) {
    for (const std::string& path : added.walk.added)
        listEditor_.insert(path);
    for (const platform::Message& message : added.messages)
        prompt_.show(message);
}

void SprayDialog::addImportedFrame(const std::string& path, std::optional<std::uint16_t> delay) {
    listEditor_.insert(path);
    importedFrames_.add(path, delay);
}

void SprayDialog::onAdd() {
    works_.post([this] {
        const config::IniFile& texts = session_.languageReader();
        const FilterNames names{config::languageText(texts, config::lang::kFilterAllImages),
                                config::languageText(texts, config::lang::kFilterAllFiles)};
        const OpenFileRequest request{imageFileFilter(readableFormats(), names), true};
        works_.choose(fileChooser_, request,
                      [this](std::vector<std::string> paths) { addImages(paths); });
    });
}

void SprayDialog::addFadingSpray(const std::string& near, const spray::FadeChoice& fade) {
    listEditor_.insertFading(near, fade);
    updateButtons();
    updateSizeGauge();
}

void SprayDialog::onRemove() {
    const std::optional<std::string> removed = listEditor_.removeSelected();
    if (!removed)
        return;
    updateButtons();
    updateSizeGauge();
    // Off the window's thread, since a read-only frame is asked about.
    if (std::vector<std::string> files = importedFrames_.takeMatching(*removed); !files.empty())
        works_.deleteFiles(std::move(files), readOnlyQuestion());
}

void SprayDialog::onMoveUp() {
    listEditor_.moveSelectedUp();
    updateSizeGauge();
}

void SprayDialog::onMoveDown() {
    listEditor_.moveSelectedDown();
    updateSizeGauge();
}

void SprayDialog::onAnimationToggled(bool checked) {
    controls_.gaugeBar->setVisible(checked);
    animationSettings_.animationMode = checked;
    updateSizeGauge();
}

void SprayDialog::updateSizeGauge() {
    if (busy_)
        return; // the gauge waits for the work to end
    const GaugeState& gauge = gauge_.update(static_cast<int>(frameList_.size()), [this] {
        const MappedSize first = knownFirstFrameSize();
        return sizing::PictureSides{first.width, first.height};
    });
    controls_.overLimitMarker->setVisible(gauge.markerShown);
    controls_.gaugeBar->setValue(gauge.value);
}

void SprayDialog::updateButtons() {
    const bool hasFrames = !frameList_.empty();
    controls_.createButton->setEnabled(hasFrames);
    controls_.removeButton->setEnabled(hasFrames);
}

void SprayDialog::onCreate() {
    works_.post([this] {
        if (!controls_.animationBox->isChecked()) {
            works_.measureSides(frameList_.entries(), [this](std::vector<SizedPicture> pictures) {
                fitThenBuildSingles(std::move(pictures));
            });
            return;
        }
        withFirstFrameSize([this](MappedSize first) { fitThenBuildAnimation(first); });
    });
}

void SprayDialog::startBuild(bool animated, std::vector<bool> asIs) {
    session_.selectGame(controls_.gameBox->currentText().toStdString());
    spray::BuildRequest request = createRequest(
        session_, {frameList_.entries(), frameList_.fades(), animationSettings_.chosenFrameSize,
                   animationSettings_.frameStep, chosenLimit(animationSettings_), std::move(asIs)});
    works_.build(std::move(request), animated,
                 [this, animated](spray::BuildReport report) { showBuilt(report, animated); });
}

void SprayDialog::showBuilt(const spray::BuildReport& report, bool animated) {
    // "Done" only when every picture became a spray; otherwise say which did and which did not.
    if (report.failures.empty() && !report.installed.empty() && !report.stopped) {
        prompt_.show(sprayDoneMessage(session_, report, animated));
    } else if (const std::string summary = spray::buildSummary(report, session_.languageReader());
               !summary.empty()) {
        prompt_.show({summary, platform::programName(), platform::MessageIcon::Exclamation,
                      platform::Owner::MainWindow});
    }
}

FitRequest SprayDialog::fitRequest(bool fromCreate, MappedSize firstFrame) {
    FitRequest request;
    request.entries = frameList_.entries();
    request.asIs = currentAnimation(request.entries, animationSettings_, firstFrame);
    request.asIsStep = animationSettings_.frameStep;
    request.delays = importedFrames_.delaysOf(request.entries);
    request.gameLimit = animationSettings_.gameLimit;
    request.olderGamesLimit = animationSettings_.olderGamesLimit;
    request.offerBuildAsIs = fromCreate;
    return request;
}

void SprayDialog::fitThenBuildAnimation(MappedSize firstFrame) {
    FitRequest request = fitRequest(true, firstFrame);
    const sizing::SpraySize size =
        animationSize(animationSettings_, static_cast<int>(frameList_.size()),
                      {firstFrame.width, firstFrame.height});
    if (!size.overLimit()) {
        startBuild(true);
        return;
    }
    works_.ask(new FitWindow(session_.languageReader(), std::move(request), this),
               [this](const FitWindow& window, int result) {
                   const FitOutcome outcome = fitOutcome(window, result, animationSettings_);
                   updateSizeGauge();
                   if (outcome != FitOutcome::Cancelled)
                       startBuild(true);
               });
}

void SprayDialog::fitThenBuildSingles(std::vector<SizedPicture> pictures) {
    SingleFitModel model(session_.languageReader(), std::move(pictures),
                         animationSettings_.gameLimit, animationSettings_.olderGamesLimit);
    if (!model.anyOverLimit()) {
        startBuild(false);
        return;
    }
    works_.ask(new SingleFitWindow(std::move(model), this), [this](const SingleFitWindow& window,
                                                                   int result) {
        // The limit chosen there is the one the gauge, the popup and the fit window
        // follow from now on.
        animationSettings_.olderGamesLimit = window.model().olderGamesLimit();
        updateSizeGauge();
        if (std::optional<std::vector<bool>> asIs = window.asIs(result, frameList_.size()))
            startBuild(false, std::move(*asIs));
    });
}

void SprayDialog::onFitToSize() {
    // Asked for from the popup while Add measures, it comes once the list has its new entries.
    works_.post([this] {
        if (frameList_.empty())
            return;
        withFirstFrameSize([this](MappedSize first) {
            works_.ask(new FitWindow(session_.languageReader(), fitRequest(false, first), this),
                       [this](const FitWindow& window, int result) {
                           // A line is a choice for the animation.
                           if (fitOutcome(window, result, animationSettings_) ==
                                   FitOutcome::LineUsed &&
                               !controls_.animationBox->isChecked())
                               controls_.animationBox->setChecked(true);
                           updateSizeGauge();
                       });
        });
    });
}

void SprayDialog::onAbout() {
    auto* about = new AboutDialog(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

void SprayDialog::keyPressEvent(QKeyEvent* event) {
    // A focused push button takes Enter itself; anywhere else Enter ends the dialog as Close
    // does, since no button is the default.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SprayDialog::contextMenuEvent(QContextMenuEvent* event) {
    // The frame list's right button belongs to its own popup, not to this menu.
    QWidget* under = childAt(event->pos());
    QWidget* list = controls_.frameListBox;
    if (under == list || list->isAncestorOf(under)) {
        event->ignore();
        return;
    }
    // Window managers give no hook into the window menu: the About item lives here instead.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QString::fromStdString(
                        config::languageText(session_.languageReader(), config::lang::kMenuAbout)),
                    this, &SprayDialog::onAbout);
    menu->popup(event->globalPos());
}

} // namespace tavrix::app

/*
 * Runs the main window. Each button, check box and list event goes to the presenter. Slow steps
 * such as adding, measuring, building, deleting files and asking fit questions go through works_.
 * The widgets are then redrawn from what the presenter says. After any change that can alter the
 * frames, updateSizeGauge lets the presenter recompute the gauge and showControls copies its state
 * onto the widgets; a timer repeats this while no work runs. Closing is handed to the presenter,
 * which may put it off until running work ends, when setBusy takes it up again.
 */
#include "app/ui/SprayDialog.h"

#include "app/core/ImageFileFilter.h"
#include "app/presenters/AnimationFitting.h"
#include "app/ui/AboutDialog.h"
#include "app/ui/AppIcon.h"
#include "app/ui/SingleFitWindow.h"
#include "config/LanguageTexts.h"
#include "fileops/FileOperation.h"
#include "info/FrameListBox.h"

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

// Gauge redraw period while no work runs, in milliseconds: four times a second.
constexpr int kGaugeIntervalMs = 250;

} // namespace

SprayDialog::SprayDialog(Session session, WindowPrompt& prompt, FileChooser& fileChooser,
                         QWidget* parent)
    : QDialog(parent), presenter_(std::move(session)), prompt_(prompt), fileChooser_(fileChooser) {
    // A title bar, system menu and close button only; no minimize or maximize hint is given.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(appIcon());
    // The frame list box is wired before any control can add a frame.
    connectFrameList();
    connectControls();
    setWindowTitle(QString::fromStdString(presenter_.session().windowTitle()));
    fillAccountBox();
    firstFrame_ = new FirstFrameWatch(this);
    // A change in the first frame's known size redraws the gauge at once, without waiting for the
    // timer.
    connect(firstFrame_, &FirstFrameWatch::changed, this, &SprayDialog::updateSizeGauge);
    gaugeTimer_ = new QTimer(this);
    connect(gaugeTimer_, &QTimer::timeout, this, &SprayDialog::updateSizeGauge);
    gaugeTimer_->start(kGaugeIntervalMs);
    controls_.setCaptions(presenter_.session().languageReader(), this);
}

void SprayDialog::connectFrameList() {
    info::FrameListBox* box = controls_.frameListBox;
    box->showFrames(&presenter_.frames());
    box->setInfoPopupContext(info::InfoPopupCaptions::read(session().languageReader()),
                             &presenter_.animation(), [this](int edge) {
                                 // A size chosen in the popup goes to the presenter, and the gauge
                                 // is redrawn to show it.
                                 presenter_.chooseFrameSize(edge);
                                 updateSizeGauge();
                             });
    box->setAnimationSource([this] {
        // The popup uses the first frame's size only when already known, so drawing it never waits
        // for a measurement.
        return currentAnimation(frameList().entries(), presenter_.animation(),
                                knownFirstFrameSize());
    });
}

fileops::FileOperation::ReadOnlyQuestion SprayDialog::readOnlyQuestion() const {
    // The language file is captured by reference, so the question holds only as long as the
    // session.
    return [&texts = session().languageReader()](const std::string& name) {
        return config::readOnlyQuestion(texts, name);
    };
}

SprayDialog::~SprayDialog() {
    // Work is stopped for good first; then the frames the presenter still holds from imports are
    // handed over for deletion.
    works_.stopForGood();
    works_.deleteFilesNow(presenter_.takeImportedFrames());
}

void SprayDialog::connectControls() {
    const SprayDialogControls& c = controls_;
    // accept goes through the overridden done like every other ending.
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
    // Every start and end of work goes through setBusy.
    connect(&works_, &SprayWorks::busyChanged, this, &SprayDialog::setBusy);
}

void SprayDialog::fillAccountBox() {
    // Blocked so that filling the account box does not run onAccountChanged and call selectAccount
    // again.
    const QSignalBlocker quiet(controls_.accountBox);
    // The session starts with the account and game chosen last, where they are still there.
    fillComboBox(controls_.accountBox, session().accounts(), session().selectedAccount());
    fillComboBox(controls_.gameBox, session().games(), session().selectedGame());
}

void SprayDialog::onAccountChanged(int index) {
    // -1 comes when the box has been emptied.
    if (index < 0)
        return;
    // The presenter returns the chosen account's games, which replace the game box's items.
    fillComboBox(controls_.gameBox,
                 presenter_.selectAccount(controls_.accountBox->itemText(index).toStdString()));
}

void SprayDialog::onGameChanged(const QString& game) {
    presenter_.selectGame(game.toStdString());
}

void SprayDialog::setBusy(bool busy) {
    // A result comes back when a close was put off during the work; it is acted on through a
    // zero-delay timer, so done runs after this handler has returned.
    const std::optional<int> closing = presenter_.setBusy(busy);
    // Disabling the focused button hands the focus on; it comes back when the work is done.
    if (busy) {
        focusBeforeWork_ = focusWidget();
        // No redraw while work runs; showControls draws the busy state the presenter now holds.
        gaugeTimer_->stop();
        showControls();
        return;
    }
    gaugeTimer_->start(kGaugeIntervalMs);
    updateSizeGauge();
    // Only a widget still there and enabled gets the focus back.
    if (focusBeforeWork_ && focusBeforeWork_->isEnabled())
        focusBeforeWork_->setFocus();
    // Closed meanwhile: now that the work has told what came of it.
    if (closing)
        QTimer::singleShot(0, this, [this, result = *closing] { done(result); });
}

void SprayDialog::done(int result) {
    // The presenter decides whether the dialog may close now.
    Closing closing = presenter_.close(result);
    switch (closing.step) {
    case Closing::Step::Now:
        QDialog::done(result);
        return;
    case Closing::Step::AfterWork:
        // The close waits; once the work ends, setBusy calls done again with the result the
        // presenter kept.
        works_.stop();
        return;
    case Closing::Step::AfterDeletingImports:
        // The imported frames the presenter gives back are deleted as work, asking
        // readOnlyQuestion about a read-only file.
        works_.deleteFiles(std::move(closing.files), readOnlyQuestion());
        return;
    }
}

MappedSize SprayDialog::knownFirstFrameSize() {
    // An empty list, or a first frame not measured yet, gives an empty size.
    if (frameList().empty())
        return {};
    return firstFrame_->sizeOf(frameList().entries().front()).value_or(MappedSize{});
}

void SprayDialog::withFirstFrameSize(std::function<void(MappedSize)> then) {
    // Unlike knownFirstFrameSize this waits for a measurement; an empty list calls then at once
    // with an empty size.
    if (frameList().empty())
        then({});
    else
        works_.measure(frameList().entries().front(), std::move(then));
}

void SprayDialog::addImages(const std::vector<std::string>& paths) {
    if (paths.empty()) {
        updateSizeGauge();
        return;
    }
    works_.add(paths, [this](AddedPictures added) { showAdded(added); });
}

void SprayDialog::showAdded(const AddedPictures& added) {
    // Only the paths the walk added reach the presenter; the messages gathered on the way are
    // shown after them.
    for (const std::string& path : added.walk.added)
        presenter_.addPicture(path);
    for (const platform::Message& message : added.messages)
        prompt_.show(message);
}

void SprayDialog::addImportedFrame(const std::string& path, std::optional<std::uint16_t> delay) {
    presenter_.addImportedFrame(path, delay);
}

void SprayDialog::onAdd() {
    // Posted like the other user steps, so the file dialog opens once work already posted has run.
    works_.post([this] {
        const config::IniFile& texts = session().languageReader();
        const FilterNames names{config::languageText(texts, config::lang::kFilterAllImages),
                                config::languageText(texts, config::lang::kFilterAllFiles)};
        // The filter lists the readable formats, with its names from the language file.
        const OpenFileRequest request{imageFileFilter(readableFormats(), names), true};
        works_.choose(fileChooser_, request,
                      [this](std::vector<std::string> paths) { addImages(paths); });
    });
}

void SprayDialog::addFadingSpray(const std::string& near, const spray::FadeChoice& fade) {
    presenter_.addFading(near, fade);
    updateSizeGauge();
}

void SprayDialog::onRemove() {
    // Nothing comes back when nothing was removed; an empty list means no file to delete.
    std::optional<std::vector<std::string>> files = presenter_.removeSelected();
    if (!files)
        return;
    updateSizeGauge();
    // Off the window's thread, since a read-only frame is asked about.
    if (!files->empty())
        works_.deleteFiles(std::move(*files), readOnlyQuestion());
}

void SprayDialog::onMoveUp() {
    presenter_.moveUp();
    updateSizeGauge();
}

void SprayDialog::onMoveDown() {
    presenter_.moveDown();
    updateSizeGauge();
}

void SprayDialog::onAnimationToggled(bool checked) {
    presenter_.setAnimationMode(checked);
    updateSizeGauge();
}

void SprayDialog::updateSizeGauge() {
    presenter_.updateGauge([this] { return knownFirstFrameSize(); });
    showControls();
}

void SprayDialog::showControls() {
    const DialogControls shown = presenter_.controls();
    // The editing controls share one enabled state.
    for (QWidget* control : std::initializer_list<QWidget*>{
             controls_.addButton, controls_.moveUpButton, controls_.moveDownButton,
             controls_.addMenuButton, controls_.animationBox, controls_.accountBox,
             controls_.gameBox})
        control->setEnabled(shown.editingEnabled);
    controls_.createButton->setEnabled(shown.createEnabled);
    controls_.removeButton->setEnabled(shown.removeEnabled);
    // Set only on a change, and with signals blocked, so drawing it does not feed
    // onAnimationToggled back into the presenter.
    if (controls_.animationBox->isChecked() != shown.animationChecked) {
        const QSignalBlocker quiet(controls_.animationBox);
        controls_.animationBox->setChecked(shown.animationChecked);
    }
    controls_.gaugeBar->setVisible(shown.gaugeShown);
    controls_.gaugeBar->setValue(shown.gaugeValue);
    controls_.overLimitMarker->setVisible(shown.markerShown);
}

void SprayDialog::onCreate() {
    works_.post([this] {
        // Single sprays are measured picture by picture; an animation needs only its first frame's
        // size.
        if (presenter_.createMeasure() == CreateMeasure::EveryPicture) {
            works_.measureSides(frameList().entries(), [this](std::vector<SizedPicture> pictures) {
                fitThenBuildSingles(std::move(pictures));
            });
            return;
        }
        withFirstFrameSize([this](MappedSize first) { fitThenBuildAnimation(first); });
    });
}

void SprayDialog::startBuild(bool animated, std::vector<bool> asIs) {
    // The game box has no say of its own until Create reads it.
    presenter_.selectGame(controls_.gameBox->currentText().toStdString());
    works_.build(presenter_.buildRequest(std::move(asIs)), animated,
                 [this, animated](spray::BuildReport report) { showBuilt(report, animated); });
}

void SprayDialog::showBuilt(const spray::BuildReport& report, bool animated) {
    if (const std::optional<platform::Message> message = presenter_.createEnded(report, animated))
        prompt_.show(*message);
}

void SprayDialog::fitThenBuildAnimation(MappedSize firstFrame) {
    // No fit is needed, so the animation is built at once.
    if (!presenter_.animationNeedsFit(firstFrame)) {
        startBuild(true);
        return;
    }
    works_.ask(
        new FitWindow(session().languageReader(), presenter_.fitRequest(true, firstFrame), this),
        [this](const FitWindow& window, int result) {
            // Any outcome but Cancelled builds, with the presenter already told what the window
            // chose.
            if (fitWindowClosed(window, result) != FitOutcome::Cancelled)
                startBuild(true);
        });
}

void SprayDialog::fitThenBuildSingles(std::vector<SizedPicture> pictures) {
    std::optional<SingleFitModel> page = presenter_.singleFitPage(std::move(pictures));
    // No page means nothing to ask, so the single sprays are built straight away.
    if (!page) {
        startBuild(false);
        return;
    }
    works_.ask(new SingleFitWindow(std::move(*page), this), [this](const SingleFitWindow& window,
                                                                   int result) {
        // The page's model goes back to the presenter on any ending; only Create gives asIs and
        // starts the build.
        presenter_.singleFitPageClosed(window.model());
        updateSizeGauge();
        if (std::optional<std::vector<bool>> asIs = window.asIs(result, frameList().size()))
            startBuild(false, std::move(*asIs));
    });
}

void SprayDialog::onFitToSize() {
    // Asked for from the popup while Add measures, it comes once the list has its new entries.
    works_.post([this] {
        // Checked when the step runs, since the list may have emptied meanwhile.
        if (frameList().empty())
            return;
        withFirstFrameSize([this](MappedSize first) {
            // Here the fit only updates the presenter and the gauge; nothing is built.
            works_.ask(
                new FitWindow(session().languageReader(), presenter_.fitRequest(false, first),
                              this),
                [this](const FitWindow& window, int result) { fitWindowClosed(window, result); });
        });
    });
}

FitOutcome SprayDialog::fitWindowClosed(const FitWindow& window, int result) {
    // fitEnding turns the dialog result into the presenter's ending, together with the row chosen
    // in the window.
    const FitOutcome outcome =
        presenter_.fitWindowClosed(window.model(), fitEnding(result), window.selectedRow());
    updateSizeGauge();
    return outcome;
}

void SprayDialog::onAbout() {
    auto* about = new AboutDialog(this);
    // Deletes itself when closed; open shows it without a loop of its own.
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

void SprayDialog::keyPressEvent(QKeyEvent* event) {
    // A focused push button takes Enter itself; anywhere else Enter ends the dialog as Close
    // does, since no button is the default.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Keypad Enter counts as plain Enter; with any other modifier, such as Shift, the key goes
        // to QDialog.
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void SprayDialog::contextMenuEvent(QContextMenuEvent* event) {
    // The frame list's right button belongs to its own popup, not to this menu.
    QWidget* under = childAt(event->pos());
    QWidget* list = controls_.frameListBox;
    // A click may land on a child of the list, such as its viewport, which counts as the list.
    if (under == list || list->isAncestorOf(under)) {
        event->ignore();
        return;
    }
    // Window managers give no hook into the window menu: the About item lives here instead.
    auto* menu = new QMenu(this);
    // Freed when closed, so each right click builds a fresh menu.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QString::fromStdString(
                        config::languageText(session().languageReader(), config::lang::kMenuAbout)),
                    this, &SprayDialog::onAbout);
    menu->popup(event->globalPos());
}

} // namespace tavrix::app

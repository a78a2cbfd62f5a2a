#include "app/ui/SprayDialog.h"

#include "app/core/AddWalk.h"
#include "app/core/AnimationFitting.h"
#include "app/core/ImageFileFilter.h"
#include "app/core/SprayDoneMessage.h"
#include "app/ui/AboutDialog.h"
#include "app/ui/AddMenu.h"
#include "app/ui/AppIcon.h"
#include "app/ui/BackgroundWork.h"
#include "app/ui/SprayDialogLayout.h"
#include "app/ui/WorkProgressDialog.h"
#include "build/BuildSummary.h"
#include "build/SprayBuild.h"
#include "config/LanguageTexts.h"
#include "fileops/FileOperation.h"
#include "import/ImportFlow.h"
#include "info/FrameListBox.h"
#include "platform/Paths.h"
#include "platform/ProgramName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <initializer_list>

namespace tavrix::app {

namespace {

constexpr int kGaugeIntervalMs = 250;

QString fromText(const std::string& text) {
    return QString::fromStdString(text);
}

std::string framesKeptText(const import::GifImport& result) {
    const std::size_t written = result.writtenPaths.size();
    if (written == 0)
        return "no frame was imported";
    return std::to_string(written) + " of " + std::to_string(result.frames) +
           " frames were imported and added to the list";
}

// What a GIF import that did not write every frame says: why, and what it kept.
platform::Message gifImportMessage(const import::GifImport& result, const std::string& path) {
    const std::string name(platform::afterLastSeparator(path));
    if (result.stopped) {
        return {"The import of " + name + " was stopped: " + framesKeptText(result) + ".",
                platform::programName(), platform::MessageIcon::None, platform::Owner::MainWindow};
    }
    std::string text = result.failure->line();
    if (!result.writtenPaths.empty())
        text += "\n\n" + framesKeptText(result) + ".";
    return {text, platform::programName(), platform::MessageIcon::Exclamation,
            platform::Owner::MainWindow};
}

// The over-limit marker's picture: 8 x 8 pure red.
QPixmap redSquare() {
    QPixmap pixmap(8, 8);
    pixmap.fill(QColor(255, 0, 0));
    return pixmap;
}

} // namespace

SprayDialog::SprayDialog(Session session, platform::Prompt& prompt, FileChooser& fileChooser,
                         QWidget* parent)
    : QDialog(parent), session_(std::move(session)), prompt_(prompt), fileChooser_(fileChooser) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(appIcon());
    createControls();
    layOutControls();
    connectControls();
    setWindowTitle(fromText(session_.windowTitle()));
    fillAccountBox();
    firstFrame_ = new FirstFrameWatch(this);
    connect(firstFrame_, &FirstFrameWatch::changed, this, &SprayDialog::updateSizeGauge);
    gaugeTimer_ = new QTimer(this);
    connect(gaugeTimer_, &QTimer::timeout, this, &SprayDialog::updateSizeGauge);
    gaugeTimer_->start(kGaugeIntervalMs);
    setCaptions();
}

SprayDialog::~SprayDialog() {
    fileops::FileOperation files(prompt_);
    importedFrames_.deleteAll(files);
}

void SprayDialog::createControls() {
    // Created first so that it lies beneath the controls drawn over its frame.
    frameGroup_ = new QGroupBox(this);
    closeButton_ = new QPushButton(QStringLiteral("Beenden"), this);
    frameListBox_ = new info::FrameListBox(this);
    frameListBox_->setInfoPopupContext(session_.programDirectory(), &animationSettings_);
    frameListBox_->setAnimationSource([this] {
        return currentAnimation(frameList_.entries(), animationSettings_, firstFrameSize());
    });
    addButton_ = new QPushButton(QStringLiteral("Hinzufügen"), this);
    removeButton_ = new QPushButton(QStringLiteral("Entfernen"), this);
    createButton_ = new QPushButton(QStringLiteral("Erstellen"), this);
    accountBox_ = new QComboBox(this);
    accountLabel_ = new QLabel(QStringLiteral("Steam-Account:"), this);
    infoButton_ = new QPushButton(QStringLiteral("Info"), this);
    moveUpButton_ = new QPushButton(QStringLiteral("^"), this);
    moveDownButton_ = new QPushButton(QStringLiteral("v"), this);
    gameBox_ = new QComboBox(this);
    gameLabel_ = new QLabel(QStringLiteral("Spiel:"), this);
    animationBox_ = new QCheckBox(QStringLiteral("Als Animation erstellen"), this);
    gaugeBar_ = new QProgressBar(this);
    overLimitMarker_ = new QLabel(this);
    addMenuButton_ = new QPushButton(QStringLiteral(">"), this);

    nameControls();

    for (QComboBox* box : {accountBox_, gameBox_})
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    removeButton_->setEnabled(false);
    createButton_->setEnabled(false);
    gaugeBar_->setRange(0, 100);
    gaugeBar_->setValue(0);
    gaugeBar_->setTextVisible(false);
    gaugeBar_->hide();
    overLimitMarker_->setPixmap(redSquare());
    overLimitMarker_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    overLimitMarker_->setAlignment(Qt::AlignCenter);
    overLimitMarker_->hide();

    // The template's order: Close first, then the list, the buttons and boxes.
    QWidget* const tabOrder[] = {closeButton_,    frameListBox_, addButton_,    removeButton_,
                                 createButton_,   accountBox_,   infoButton_,   moveUpButton_,
                                 moveDownButton_, gameBox_,      animationBox_, addMenuButton_};
    for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);
}

// Names by which tests and style sheets find the controls.
void SprayDialog::nameControls() {
    const std::pair<QWidget*, const char*> names[] = {{frameGroup_, "frameGroup"},
                                                      {closeButton_, "closeButton"},
                                                      {frameListBox_, "frameList"},
                                                      {addButton_, "addButton"},
                                                      {removeButton_, "removeButton"},
                                                      {createButton_, "createButton"},
                                                      {accountBox_, "accountBox"},
                                                      {accountLabel_, "accountLabel"},
                                                      {infoButton_, "infoButton"},
                                                      {moveUpButton_, "moveUpButton"},
                                                      {moveDownButton_, "moveDownButton"},
                                                      {gameBox_, "gameBox"},
                                                      {gameLabel_, "gameLabel"},
                                                      {animationBox_, "animationBox"},
                                                      {gaugeBar_, "gaugeBar"},
                                                      {overLimitMarker_, "overLimitMarker"},
                                                      {addMenuButton_, "addMenuButton"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
}

void SprayDialog::layOutControls() {
    const DialogUnits units(font());
    setFixedSize(units.toPixelsX(layout::kWindow.width), units.toPixelsY(layout::kWindow.height));
    const std::pair<QWidget*, DialogRect> places[] = {
        {frameGroup_, layout::kFrameGroup},     {closeButton_, layout::kClose},
        {frameListBox_, layout::kFrameList},    {addButton_, layout::kAdd},
        {removeButton_, layout::kRemove},       {createButton_, layout::kCreate},
        {accountLabel_, layout::kAccountLabel}, {infoButton_, layout::kInfo},
        {moveUpButton_, layout::kMoveUp},       {moveDownButton_, layout::kMoveDown},
        {gameLabel_, layout::kGameLabel},       {animationBox_, layout::kAnimationBox},
        {gaugeBar_, layout::kGaugeBar},         {overLimitMarker_, layout::kMarker},
        {addMenuButton_, layout::kAddMenu}};
    for (const auto& [widget, place] : places)
        widget->setGeometry(units.toPixels(place));
    // A closed combo box is as high as its style draws it; the table's height is its list's.
    for (const auto& [box, place] :
         {std::pair{accountBox_, layout::kAccountBox}, std::pair{gameBox_, layout::kGameBox}}) {
        QRect rect = units.toPixels(place);
        rect.setHeight(box->sizeHint().height());
        box->setGeometry(rect);
    }
}

void SprayDialog::connectControls() {
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(addButton_, &QPushButton::clicked, this, &SprayDialog::onAdd);
    connect(removeButton_, &QPushButton::clicked, this, &SprayDialog::onRemove);
    connect(createButton_, &QPushButton::clicked, this, &SprayDialog::onCreate);
    connect(infoButton_, &QPushButton::clicked, this, &SprayDialog::onAbout);
    connect(moveUpButton_, &QPushButton::clicked, this, &SprayDialog::onMoveUp);
    connect(moveDownButton_, &QPushButton::clicked, this, &SprayDialog::onMoveDown);
    connect(addMenuButton_, &QPushButton::clicked, this, &SprayDialog::onAddMenu);
    connect(animationBox_, &QCheckBox::toggled, this, &SprayDialog::onAnimationToggled);
    connect(accountBox_, &QComboBox::currentIndexChanged, this, &SprayDialog::onAccountChanged);
    // Taken after the drop has ended, so that the file manager is not kept waiting.
    connect(frameListBox_, &info::FrameListBox::filesDropped, this,
            [this](const std::vector<std::string>& paths) {
                QMetaObject::invokeMethod(
                    this, [this, paths] { onFilesDropped(paths); }, Qt::QueuedConnection);
            });
    connect(frameListBox_, &info::FrameListBox::fitToSizeRequested, this,
            &SprayDialog::onFitToSize);
}

void SprayDialog::setCaptions() {
    namespace lang = config::lang;
    const config::IniFile& texts = session_.languageReader();
    const auto caption = [&](const config::LanguageKey& key) {
        return fromText(config::languageText(texts, key));
    };
    accountLabel_->setText(caption(lang::kStaticAccSelect));
    gameLabel_->setText(caption(lang::kStaticGameSelect));
    frameGroup_->setTitle(caption(lang::kStaticFrameGroup));
    addButton_->setText(caption(lang::kButtonAdd));
    removeButton_->setText(caption(lang::kButtonDel));
    createButton_->setText(caption(lang::kButtonCreate));
    infoButton_->setText(caption(lang::kButtonInfo));
    closeButton_->setText(caption(lang::kButtonClose));
    animationBox_->setText(caption(lang::kCheckBoxAsAnimated));
}

void SprayDialog::fillAccountBox() {
    const QSignalBlocker quiet(accountBox_);
    accountBox_->clear();
    for (const std::string& account : session_.accounts())
        accountBox_->addItem(fromText(account));
    accountBox_->setCurrentIndex(session_.accounts().empty() ? -1 : 0);
    fillGameBox();
}

void SprayDialog::fillGameBox() {
    gameBox_->clear();
    for (const std::string& game : session_.games())
        gameBox_->addItem(fromText(game));
    gameBox_->setCurrentIndex(session_.games().empty() ? -1 : 0);
}

void SprayDialog::onAccountChanged(int index) {
    if (index < 0)
        return;
    session_.selectAccount(accountBox_->itemText(index).toStdString());
    fillGameBox();
}

std::size_t SprayDialog::insertFrame(std::string path) {
    const std::size_t row = frameList_.add(path);
    frameListBox_->insertEntry(static_cast<int>(row), path);
    return row;
}

template <typename Work> auto SprayDialog::runWork(Work work, WorkProgressDialog* progress) {
    setBusy(true);
    // A drop taken just before other work began is handled inside that work's wait, with work
    // of its own: the controls come back when the last work ends.
    struct Done {
        SprayDialog& dialog;
        WorkProgressDialog* outer;
        ~Done() {
            dialog.progress_ = outer;
            dialog.setBusy(false);
            // Closed meanwhile: once the handler has told what came of the work.
            const std::optional<int> result = dialog.closeWhenDone_;
            if (result && !dialog.busy_) {
                dialog.closeWhenDone_.reset();
                QTimer::singleShot(0, &dialog,
                                   [d = &dialog, result] { d->QDialog::done(*result); });
            }
        }
    } done{*this, progress_};
    if (progress != nullptr)
        progress_ = progress;
    return runOffWindowThread(std::move(work));
}

void SprayDialog::setBusy(bool busy) {
    worksRunning_ += busy ? 1 : -1;
    if (busy_ == (worksRunning_ > 0))
        return;
    busy_ = worksRunning_ > 0;
    // Disabling the focused button hands the focus on; it comes back when the work is done.
    if (busy)
        focusBeforeWork_ = focusWidget();
    for (QWidget* control :
         std::initializer_list<QWidget*>{addButton_, moveUpButton_, moveDownButton_, addMenuButton_,
                                         animationBox_, accountBox_, gameBox_})
        control->setEnabled(!busy);
    frameListBox_->viewport()->setAcceptDrops(!busy);
    if (busy) {
        gaugeTimer_->stop();
        removeButton_->setEnabled(false);
        createButton_->setEnabled(false);
        return;
    }
    gaugeTimer_->start(kGaugeIntervalMs);
    updateButtons();
    if (focusBeforeWork_ && focusBeforeWork_->isEnabled())
        focusBeforeWork_->setFocus();
}

void SprayDialog::done(int result) {
    if (!busy_) {
        QDialog::done(result);
        return;
    }
    closeWhenDone_ = result;
    if (progress_ != nullptr)
        progress_->requestStop();
}

MappedSize SprayDialog::firstFrameSize() {
    if (frameList_.empty())
        return {};
    const std::string& first = frameList_.entries().front();
    if (const std::optional<MappedSize> known = firstFrame_->sizeOf(first))
        return *known;
    // Not measured yet: the one header is read now, for a choice the user is making.
    return readMappedSize(first);
}

void SprayDialog::addImages(const std::vector<std::string>& paths) {
    const AddWalk walk =
        paths.empty() ? AddWalk{} : runWork([&paths] { return walkAddedPictures(paths); });
    for (const std::string& path : walk.added)
        insertFrame(path);
    const config::IniFile& texts = session_.languageReader();
    if (!walk.refused.empty()) {
        prompt_.show({refusedPicturesText(texts, walk.refused), platform::programName(),
                      platform::MessageIcon::Exclamation, platform::Owner::MainWindow});
    }
    if (walk.sizesDiffer)
        config::showLanguageWarning(prompt_, texts, config::lang::kAddDifSize);
    updateButtons();
    updateSizeGauge();
}

void SprayDialog::addImportedFrame(const std::string& path, std::optional<std::uint16_t> delay) {
    insertFrame(path);
    importedFrames_.add(path, delay);
}

void SprayDialog::onAdd() {
    const OpenFileRequest request{imageFileFilter(readableFormats()), true};
    const std::optional<std::vector<std::string>> chosen = fileChooser_.chooseFiles(request);
    addImages(chosen.value_or(std::vector<std::string>{}));
}

std::optional<std::size_t> SprayDialog::selectedRow() const {
    const QList<QListWidgetItem*> selected = frameListBox_->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return static_cast<std::size_t>(frameListBox_->row(selected.front()));
}

void SprayDialog::selectRow(std::optional<std::size_t> row) {
    if (!row) {
        frameListBox_->clearSelection();
        frameListBox_->setCurrentRow(-1);
        return;
    }
    frameListBox_->setCurrentRow(static_cast<int>(*row));
}

void SprayDialog::onRemove() {
    const std::optional<std::size_t> row = selectedRow();
    const std::optional<FrameList::Removal> removal = frameList_.remove(row);
    if (!removal)
        return;
    delete frameListBox_->takeItem(static_cast<int>(*row));
    selectRow(removal->selection);
    fileops::FileOperation files(prompt_);
    importedFrames_.deleteMatching(removal->text, files);
    updateButtons();
    updateSizeGauge();
}

void SprayDialog::moveSelected(std::optional<std::size_t> row, std::optional<std::size_t> newRow) {
    if (row && newRow) {
        // The list box follows the list: the two rows swapped their paths.
        const std::vector<std::string>& entries = frameList_.entries();
        for (const std::size_t changed : {*row, *newRow})
            frameListBox_->setEntry(static_cast<int>(changed), entries[changed]);
        selectRow(newRow);
    }
    updateSizeGauge();
}

void SprayDialog::onMoveUp() {
    const std::optional<std::size_t> row = selectedRow();
    moveSelected(row, frameList_.moveUp(row));
}

void SprayDialog::onMoveDown() {
    const std::optional<std::size_t> row = selectedRow();
    moveSelected(row, frameList_.moveDown(row));
}

void SprayDialog::onAnimationToggled(bool checked) {
    gaugeBar_->setVisible(checked);
    animationSettings_.animationMode = checked;
    updateSizeGauge();
}

void SprayDialog::updateSizeGauge() {
    if (busy_)
        return; // the gauge waits for the work to end
    const GaugeReading reading = gauge_.update(frameList_, [this] {
        return firstFrame_->sizeOf(frameList_.entries().front()).value_or(MappedSize{});
    });
    overLimitMarker_->setVisible(reading.markerShown);
    gaugeBar_->setValue(reading.barPosition);
}

void SprayDialog::updateButtons() {
    const bool hasFrames = !frameList_.empty();
    createButton_->setEnabled(hasFrames);
    removeButton_->setEnabled(hasFrames);
}

void SprayDialog::onCreate() {
    const bool animated = animationBox_->isChecked();
    if (animated && !fitBeforeCreate())
        return;
    session_.selectGame(gameBox_->currentText().toStdString());
    const steam::TargetFolders target = session_.targetFolders();
    build::BuildRequest request;
    request.programDirectory = session_.programDirectory();
    request.compiler = session_.compilerPath();
    request.gameFolder = target.gameFolder;
    request.logoFolder = target.logoFolder;
    request.framePaths = frameList_.entries();
    request.chosenFrameSize = animationSettings_.chosenFrameSize;
    request.frameStep = animationSettings_.frameStep;
    request.animatedSizeLimit = animationSettings_.fitLimit;

    build::BuildReport report;
    {
        WorkProgressDialog progress(animated ? WorkProgressDialog::Kind::Animation
                                             : WorkProgressDialog::Kind::Sprays,
                                    this);
        const config::IniFile& texts = session_.languageReader();
        const build::BuildProgress told = progress.buildProgress();
        const platform::CancelToken& cancel = progress.cancelToken();
        report = runWork(
            [&] {
                return animated
                           ? build::createAnimatedSpray(request, texts, workPrompt_, told, cancel)
                           : build::createSingleSprays(request, texts, workPrompt_, told, cancel);
            },
            &progress);
    }
    // "Done" only when every picture became a spray; otherwise say which did and which did not.
    if (report.failures.empty() && !report.installed.empty() && !report.stopped) {
        showSprayDone(prompt_, session_, animated);
    } else if (const std::string summary = build::buildSummary(report); !summary.empty()) {
        prompt_.show({summary, platform::programName(), platform::MessageIcon::Exclamation,
                      platform::Owner::MainWindow});
    }
}

FitRequest SprayDialog::fitRequest(bool fromCreate) {
    FitRequest request;
    request.entries = frameList_.entries();
    request.asIs = currentAnimation(request.entries, animationSettings_, firstFrameSize());
    request.asIsStep = animationSettings_.frameStep;
    request.delays = importedFrames_.delaysOf(request.entries);
    request.limit = animationSettings_.fitLimit;
    request.offerBuildAsIs = fromCreate;
    return request;
}

bool SprayDialog::fitBeforeCreate() {
    FitRequest request = fitRequest(true);
    if (build::plannedBytes(request.asIs) <= animationSettings_.fitLimit)
        return true;
    const FitOutcome outcome =
        runFitWindow(this, session_.languageReader(), std::move(request), animationSettings_);
    updateSizeGauge();
    return outcome != FitOutcome::Cancelled;
}

void SprayDialog::onFitToSize() {
    // The popup's way here stays open while Add measures; the list is about to change.
    if (frameList_.empty() || busy_)
        return;
    if (runFitWindow(this, session_.languageReader(), fitRequest(false), animationSettings_) ==
            FitOutcome::LineUsed &&
        !animationBox_->isChecked())
        animationBox_->setChecked(true); // a line is a choice for the animation
    updateSizeGauge();
}

void SprayDialog::onAbout() {
    AboutDialog about(this);
    about.exec();
}

void SprayDialog::onAddMenu() {
    const AddMenuCommand command = runAddMenu(this, session_.languageReader(), QCursor::pos());
    switch (command) {
    case AddMenuCommand::None:
        return;
    case AddMenuCommand::AddImages:
        onAdd();
        break;
    case AddMenuCommand::ImportAnimatedGif:
        importChosenAnimatedGif();
        break;
    case AddMenuCommand::ImportHalfLifeSpray:
        importChosenHalfLifeSpray();
        break;
    case AddMenuCommand::FitToSize:
        onFitToSize();
        break;
    }
    updateButtons();
    updateSizeGauge();
}

std::optional<std::string> SprayDialog::chooseOneFile(const OpenFileRequest& request) {
    const std::optional<std::vector<std::string>> chosen = fileChooser_.chooseFiles(request);
    if (!chosen || chosen->empty())
        return std::nullopt;
    return chosen->front();
}

void SprayDialog::importChosenAnimatedGif() {
    if (const std::optional<std::string> chosen = chooseOneFile(animatedGifRequest()))
        importAnimatedGif(*chosen);
}

void SprayDialog::importAnimatedGif(const std::string& path) {
    import::GifImport result;
    {
        WorkProgressDialog progress(WorkProgressDialog::Kind::GifImport, this);
        progress.startImport(path);
        const import::ImportProgress told = progress.importProgress();
        const platform::CancelToken& cancel = progress.cancelToken();
        result = runWork(
            [&] {
                return import::importAnimatedGif(path, session_.programDirectory(), importCounter_,
                                                 told, cancel);
            },
            &progress);
    }
    // Frames written before a failure or a stop stay and are added.
    for (std::size_t i = 0; i < result.writtenPaths.size(); ++i)
        addImportedFrame(result.writtenPaths[i], result.frameDelays.at(i));
    // The frames of a GIF are meant as one animation; without frames the next Create must stay
    // as it was.
    if (!result.writtenPaths.empty() && !animationBox_->isChecked())
        animationBox_->setChecked(true);
    // Silence would leave the user guessing why the list did not change, or only partly. The
    // window behind the box shows the frames kept.
    if (result.failure) {
        updateButtons();
        updateSizeGauge();
        prompt_.show(gifImportMessage(result, path));
    }
}

void SprayDialog::importChosenHalfLifeSpray() {
    const std::optional<std::string> chosen = chooseOneFile(halfLifeSprayRequest());
    if (chosen)
        importHalfLifeSpray(*chosen);
}

void SprayDialog::importHalfLifeSpray(const std::string& path) {
    const import::ImportResult result = runWork([&] {
        return import::importHalfLifeSpray(path, session_.programDirectory(), importCounter_,
                                           workPrompt_);
    });
    // A failure has shown its own boxes.
    if (!result.ok())
        return;
    for (const std::string& frame : result.value())
        addImportedFrame(frame);
}

void SprayDialog::onFilesDropped(const std::vector<std::string>& paths) {
    std::vector<std::string> pictures;
    for (const std::string& path : paths) {
        if (isHalfLifeSprayFile(path))
            importHalfLifeSpray(path);
        else
            pictures.push_back(path);
    }
    // Ends with updateButtons and updateSizeGauge, also when only sprays were dropped.
    addImages(pictures);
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
    if (under == frameListBox_ || frameListBox_->isAncestorOf(under)) {
        event->ignore();
        return;
    }
    // Window managers give no hook into the window menu: the About item lives here instead.
    QMenu menu(this);
    menu.addAction(QStringLiteral("&About Tavrix..."), this, &SprayDialog::onAbout);
    menu.exec(event->globalPos());
}

} // namespace tavrix::app

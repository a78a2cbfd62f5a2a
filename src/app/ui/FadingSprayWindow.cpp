/*
 * A dialog where the user picks a near and a far picture and the level at which the far one takes
 * over. A picture arrives by the choose button or by a drop and goes to setPicture. setPicture
 * gives the path to the model, clears that side's image and starts a worker read; when the read
 * finishes, the watcher calls onRead, which passes the result to the model. refresh is the one
 * place that copies model state into the labels, the preview and the OK button, so every change
 * path ends in it. openFadingSprayWindow hands the near path and the fade choice to the caller's
 * callback on OK.
 */
#include "app/ui/FadingSprayWindow.h"

#include "app/core/ImageFileFilter.h"
#include "app/ui/FadingPreview.h"
#include "config/LanguageTexts.h"
#include "info/FrameListBox.h"
#include "info/PreviewImage.h"
#include "platform/Paths.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace tavrix::app {

namespace {

namespace lang = config::lang;

// The far picture takes over at one of these levels, said in words.
constexpr config::LanguageKey kLevelTexts[] = {lang::kFadeLevel1, lang::kFadeLevel2,
                                               lang::kFadeLevel3, lang::kFadeLevel4};

// Shows only the part after the last separator, decoded from the platform's file name encoding.
QString shownName(const std::string& path) {
    return QFile::decodeName(
        QByteArray::fromStdString(std::string(platform::afterLastSeparator(path))));
}

} // namespace

FadingSprayWindow::FadingSprayWindow(const config::IniFile& texts, FileChooser& chooser,
                                     OpenFileRequest pictureRequest, std::int64_t limit,
                                     QWidget* parent)
    : QDialog(parent), texts_(texts), chooser_(chooser), pictureRequest_(std::move(pictureRequest)),
      model_(texts, limit) {
    const auto text = [&texts](const config::LanguageKey& key) {
        return QString::fromStdString(config::languageText(texts, key));
    };
    setWindowTitle(text(lang::kFadeTitle));
    setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(text(lang::kFadeIntro), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    // pictureRow creates each side's label, so it must run before the grid adds near_.line or
    // far_.line.
    nearButton_ = pictureRow(near_);
    farButton_ = pictureRow(far_);
    grid->addWidget(new QLabel(text(lang::kFadeNear), this), 0, 0);
    grid->addWidget(near_.line, 0, 1);
    grid->addWidget(nearButton_, 0, 2);
    grid->addWidget(new QLabel(text(lang::kFadeFar), this), 1, 0);
    grid->addWidget(far_.line, 1, 1);
    grid->addWidget(farButton_, 1, 2);
    levelBox_ = new QComboBox(this);
    for (const config::LanguageKey& key : kLevelTexts)
        levelBox_->addItem(text(key));
    // The combo index is the level minus one; the four texts cover levels 1 to 4.
    levelBox_->setCurrentIndex(spray::kDefaultFadeLevel - 1);
    grid->addWidget(new QLabel(text(lang::kFadeLevel), this), 2, 0);
    grid->addWidget(levelBox_, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    layout->addWidget(new QLabel(text(lang::kFadePreview), this));
    preview_ = new FadingPreview(this);
    preview_->setLineTexts(config::languageText(texts, lang::kFadeShowsNear),
                           config::languageText(texts, lang::kFadeShowsFar));
    preview_->setLevel(spray::kDefaultFadeLevel);
    layout->addWidget(preview_);
    auto* buttons = new QDialogButtonBox(this);
    okButton_ = buttons->addButton(text(lang::kButtonOk), QDialogButtonBox::AcceptRole);
    buttons->addButton(text(lang::kButtonCancel), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Any level change goes through refresh, which reads the combo index back into the model.
    connect(levelBox_, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(nearButton_, &QPushButton::clicked, this, [this] { choose(near_); });
    connect(farButton_, &QPushButton::clicked, this, [this] { choose(far_); });
    // The first refresh fills the labels and sets OK from the model before any picture is chosen.
    refresh();
}

QPushButton* FadingSprayWindow::pictureRow(Picture& picture) {
    picture.line = new QLabel(this);
    picture.line->setTextFormat(Qt::PlainText);
    // The watcher is parented to the window, and the lambda captures a reference to a member
    // Picture, so both live exactly as long as the window.
    picture.reading = new QFutureWatcher<picture::FrameInspection>(this);
    connect(picture.reading, &QFutureWatcher<picture::FrameInspection>::finished, this,
            [this, &picture] { onRead(picture); });
    return new QPushButton(QString::fromStdString(config::languageText(texts_, lang::kFadeChoose)),
                           this);
}

void FadingSprayWindow::setNearPicture(const std::string& path) {
    setPicture(near_, path);
}

void FadingSprayWindow::setFarPicture(const std::string& path) {
    setPicture(far_, path);
}

void FadingSprayWindow::setLevel(int level) {
    // Moving the combo raises currentIndexChanged, which refreshes; setting the level already
    // shown raises nothing.
    levelBox_->setCurrentIndex(level - 1);
}

void FadingSprayWindow::choose(Picture& picture) {
    // The open dialog may outlive this window.
    chooser_.chooseFiles(pictureRequest_,
                         [window = QPointer<FadingSprayWindow>(this),
                          &picture](const std::optional<std::vector<std::string>>& chosen) {
                             // The QPointer is null once the window is gone, so a late answer is
                             // dropped; a cancelled or empty answer is ignored, and only the first
                             // path is used.
                             if (window && chosen && !chosen->empty())
                                 window->setPicture(picture, chosen->front());
                         });
}

void FadingSprayWindow::setPicture(Picture& picture, const std::string& path) {
    // The model gets the new path first; the old image is cleared, so the preview shows that side
    // as an outline until the read ends.
    model_.setPicture(picture.side, path);
    picture.image = QImage();
    // A photo takes a moment to decode, even at the preview's size.
    picture.reading->setFuture(QtConcurrent::run([path] {
        // Decoded at most the preview's full side, the largest size the preview draws.
        return picture::inspectFrame(path, FadingPreview::kFullSide, FadingPreview::kFullSide);
    }));
    refresh();
}

void FadingSprayWindow::onRead(Picture& picture) {
    const picture::FrameInspection read = picture.reading->result();
    // The model decides from the result whether the picture is usable; only then does the preview
    // get its image.
    model_.pictureRead(picture.side, read);
    if (model_.readable(picture.side))
        picture.image = info::toQImage(read.preview);
    refresh();
    // Emitted after refresh so listeners see the preview already updated.
    emit pictureRead();
}

void FadingSprayWindow::refresh() {
    model_.setLevel(levelBox_->currentIndex() + 1);
    for (const Picture* picture : {&near_, &far_}) {
        const FadingSprayModel::Line line = model_.line(picture->side);
        // A name line holds a path and shows just its file name; other lines are shown as they
        // are. The labels are plain text, so markup characters in a name show literally.
        picture->line->setText(line.isName ? shownName(line.text)
                                           : QString::fromStdString(line.text));
    }
    const auto [width, height] = model_.spraySides();
    preview_->setSpraySides(static_cast<int>(width), static_cast<int>(height));
    preview_->setPictures(near_.image, far_.image);
    preview_->setLevel(model_.level());
    // The preview's size hint depends on its captions and sides, both of which may just have
    // changed.
    preview_->updateGeometry();
    okButton_->setEnabled(model_.ready());
}

void FadingSprayWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags carrying files that droppedFiles recognises are accepted.
    if (!info::droppedFiles(event->mimeData()).empty())
        event->acceptProposedAction();
}

void FadingSprayWindow::dropEvent(QDropEvent* event) {
    const std::vector<std::string> paths = info::droppedFiles(event->mimeData());
    if (paths.empty())
        return;
    event->acceptProposedAction();
    // A drop at or below the top of the far label counts as aimed at the far picture.
    const bool onFar = event->position().toPoint().y() >= far_.line->geometry().top();
    // The model decides which side gets which dropped path; each one then goes through setPicture
    // like a chosen file.
    for (const auto& [side, path] : FadingSprayModel::dropped(paths, onFar))
        setPicture(side == Side::Near ? near_ : far_, path);
}

FadingSprayWindow* openFadingSprayWindow(QWidget* owner, const config::IniFile& texts,
                                         FileChooser& chooser, std::int64_t limit,
                                         std::function<void(std::string, spray::FadeChoice)> add) {
    const FilterNames names{config::languageText(texts, lang::kFilterAllImages),
                            config::languageText(texts, lang::kFilterAllFiles)};
    auto* window = new FadingSprayWindow(
        texts, chooser, OpenFileRequest{imageFileFilter(readableFormats(), names), false}, limit,
        owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The owner is the connection's context, so the callback is dropped if the owner goes first.
    QObject::connect(window, &QDialog::accepted, owner,
                     [window, add = std::move(add)] { add(window->nearPath(), window->fade()); });
    // open() shows the dialog window-modal and returns at once.
    window->open();
    return window;
}

} // namespace tavrix::app

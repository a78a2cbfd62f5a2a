/*
 * Shows one frame's details in a frameless popup. The constructor builds the labels, the "New
 * Size:" box and the fit button, sets the captions and then lays everything out in dialog units,
 * widened where a caption is too long. showFrame clears the lines, makes a presenter for the
 * settings and starts reading the picture and its file size on a worker thread; fill runs once
 * that reading finishes, hands it to the presenter and shows the presenter's state. showFrame must
 * come before anything that reads presenter_, and onNewSizeSelected is the only place that checks
 * for it. playAnimation and showFarPicture each create their widgets on first use: the animation
 * goes over the preview, and the far preview goes below the popup.
 */
#include "info/CstInfoPopup.h"

#include "config/LanguageTexts.h"
#include "config/Placeholders.h"
#include "config/ProgramDirectory.h"
#include "info/AnimationPreview.h"
#include "info/DialogUnits.h"
#include "info/PreviewImage.h"
#include "picture/FrameInspection.h"
#include "platform/Paths.h"
#include "sizing/FileSize.h"
#include "sizing/FrameInfo.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

#include <vector>

namespace tavrix::info {

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Plain text, so a file name that looks like rich text is shown exactly as written.
QLabel* makeLabel(QWidget* parent, const char* templateText = "") {
    auto* label = new QLabel(QString::fromUtf8(templateText), parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Why no spray can be made of a picture, in the player's language; empty when one can.
QString problemText(const config::IniFile& texts, const std::optional<platform::Failure>& problem) {
    return problem ? fromUtf8(config::failureLine(texts, *problem)) : QString();
}

// The popup shows the stored colours without their transparency.
QImage previewImage(const picture::PreviewPixels& preview) {
    QImage image = toQImage(preview);
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

} // namespace

// The braced list follows the struct's field order: the six captions, then fadeEntry and
// farPicture, then the reader itself kept as texts.
InfoPopupCaptions InfoPopupCaptions::read(const config::IniFile& languageReader) {
    const auto text = [&](config::LanguageKey key) {
        return config::languageText(languageReader, key);
    };
    namespace lang = config::lang;
    return {text(lang::kStaticType), text(lang::kStaticWidth),   text(lang::kStaticHeight),
            text(lang::kStaticSize), text(lang::kStaticNewSize), text(lang::kMenuFitToSize),
            text(lang::kFadeEntry),  text(lang::kFadePopupFar),  languageReader};
}

CstInfoPopup::CstInfoPopup(InfoPopupCaptions captions, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), captions_(std::move(captions)),
      pathLabel_(makeLabel(this, "< titel >")), preview_(makeLabel(this)),
      typeCaption_(makeLabel(this, "Type:")), widthCaption_(makeLabel(this, "Breite:")),
      heightCaption_(makeLabel(this, "Höhe:")), sizeCaption_(makeLabel(this, "Größe:")),
      formatLine_(makeLabel(this)), widthLine_(makeLabel(this)), heightLine_(makeLabel(this)),
      sizeLine_(makeLabel(this)), newSizeBox_(new QComboBox(this)),
      newSizeCaption_(makeLabel(this, "New Size:")), fitButton_(new QPushButton(this)) {
    // close() destroys the popup, so no plain pointer to it may be used after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    preview_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    preview_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(newSizeBox_, &QComboBox::currentIndexChanged, this, &CstInfoPopup::onNewSizeSelected);
    connect(fitButton_, &QPushButton::clicked, this, &CstInfoPopup::fitRequested);
    // The watcher reports only the future most recently given to it, so fill handles the latest
    // showFrame's reading.
    connect(&reading_, &QFutureWatcher<Reading>::finished, this, &CstInfoPopup::fill);
    // Laid out once the captions are known: a long caption widens the popup.
    setCaptions();
    layOut();
}

void CstInfoPopup::layOut() {
    // Units come from the popup's own font, so every rectangle below scales with that font.
    const DialogUnits units(font());
    auto* separator = new QFrame(this);
    separator->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // The file's name and its values are data: they never widen the popup.
    std::vector<Placement> placed{{pathLabel_, units.toPixels({77, 7, 112, 8}), false},
                                  {preview_, units.toPixels({7, 7, 64, 64})},
                                  {typeCaption_, units.toPixels({77, 20, 42, 9})},
                                  {widthCaption_, units.toPixels({77, 29, 42, 8})},
                                  {heightCaption_, units.toPixels({77, 39, 42, 9})},
                                  {sizeCaption_, units.toPixels({77, 48, 42, 9})},
                                  {formatLine_, units.toPixels({119, 20, 70, 8}), false},
                                  {widthLine_, units.toPixels({119, 29, 70, 8}), false},
                                  {heightLine_, units.toPixels({119, 39, 70, 9}), false},
                                  {sizeLine_, units.toPixels({119, 48, 70, 9}), false},
                                  {separator, units.toPixels({77, 16, 112, 1})},
                                  {newSizeCaption_, units.toPixels({77, 60, 42, 10})}};
    // A combo box needs the height its style asks for; the template's 12 units may be less.
    QRect box = units.toPixels({119, 58, 55, 12});
    box.setHeight(std::max(box.height(), newSizeBox_->sizeHint().height()));
    placed.push_back({newSizeBox_, box});
    const QRect whole = units.toPixels({0, 0, 196, 76});
    // Whichever is taller: the template's 76 units, or the combo box's bottom plus 4 pixels. For
    // example, a 124-pixel template and a box ending at 130 give 134, so a tall styled box is not
    // cut off.
    heightWithoutFit_ = std::max(whole.height(), box.bottom() + 4);
    // Below the template, shown only in animation mode.
    QRect fit = units.toPixels({119, 0, 70, 14});
    // The button starts exactly where the fixed height ends, so it stays outside the window until
    // showFrame makes the window taller.
    fit.moveTop(heightWithoutFit_);
    fit.setHeight(std::max(fit.height(), fitButton_->sizeHint().height()));
    placed.push_back({fitButton_, fit});
    // Every pixel added for a long caption is also added to the window's width below.
    const int widened = widenForTexts(placed);
    for (const Placement& place : placed)
        place.control->setGeometry(place.rect);
    // The line is forced to 2 pixels, whatever the unit rounding gave, so the sunken line always
    // shows.
    separator->setFixedHeight(2);
    setFixedSize(whole.width() + widened, heightWithoutFit_);
}

void CstInfoPopup::setCaptions() {
    typeCaption_->setText(fromUtf8(captions_.type));
    widthCaption_->setText(fromUtf8(captions_.width));
    heightCaption_->setText(fromUtf8(captions_.height));
    sizeCaption_->setText(fromUtf8(captions_.size));
    newSizeCaption_->setText(fromUtf8(captions_.newSize));
    fitButton_->setText(fromUtf8(captions_.fitToSize));
}

void CstInfoPopup::showFrame(const std::string& path, const app::AnimationSettings& settings,
                             app::PopupAnimation animation) {
    // The path is kept as 8-bit file-system bytes and decoded here only for display.
    path_ = QFile::decodeName(QByteArray::fromStdString(path));
    showElidedPath();
    // Replaces any presenter from an earlier call; offerSizes and the visibility below read its
    // state, so this must come first.
    presenter_.emplace(captions_.texts, settings, animation);
    filled_ = false;
    offerSizes();
    for (QLabel* line : {formatLine_, widthLine_, heightLine_, sizeLine_})
        line->clear();
    preview_->clear();
    // A big photo takes a moment to decode, even at the preview's size.
    reading_.setFuture(QtConcurrent::run([path] {
        return Reading{picture::inspectFrame(path, kPreviewWidth, kPreviewHeight),
                       sizing::fileSizeOf(path)};
    }));
    const bool newSizeShown = presenter_->state().newSizeShown;
    newSizeCaption_->setVisible(newSizeShown);
    newSizeBox_->setVisible(newSizeShown);
    fitButton_->setVisible(newSizeShown);
    // With the box shown, the height reaches 5 pixels below the fit button; otherwise it returns
    // to the template height.
    setFixedHeight(newSizeShown ? fitButton_->geometry().bottom() + 5 : heightWithoutFit_);
}

void CstInfoPopup::fill() {
    // The future has finished, so result() does not wait here.
    const Reading reading = reading_.result();
    presenter_->pictureRead(reading.picture, reading.fileBytes);
    showState();
    const picture::PreviewPixels& preview = reading.picture.preview;
    // The animation plays in the preview's place.
    if (preview.pixels.empty() || (animation_ != nullptr && !animation_->isHidden()))
        preview_->clear();
    else
        preview_->setPixmap(QPixmap::fromImage(previewImage(preview)));
    // Why no spray can be made of it, for a picture too large or unreadable.
    setToolTip(problemText(captions_.texts, reading.picture.problem));
    filled_ = true;
    emit frameFilled();
}

void CstInfoPopup::showState() {
    const app::InfoPopupState& state = presenter_->state();
    formatLine_->setText(fromUtf8(state.format));
    widthLine_->setText(fromUtf8(state.width));
    heightLine_->setText(fromUtf8(state.height));
    sizeLine_->setText(fromUtf8(state.size));
    // An empty style sheet brings back the default text colour after a frame that was over the
    // limit.
    sizeLine_->setStyleSheet(state.sizeOverLimit ? QStringLiteral("color: red") : QString());
}

void CstInfoPopup::offerSizes() {
    // Blocked so that clearing and refilling the box does not call onNewSizeSelected and choose a
    // size on its own.
    const QSignalBlocker quiet(newSizeBox_);
    newSizeBox_->clear();
    for (const sizing::NewSizeChoice& choice : presenter_->state().newSizes)
        newSizeBox_->addItem(
            QString::fromUtf8(choice.text.data(), static_cast<qsizetype>(choice.text.size())));
    // No entry is preselected; a size is chosen only when the player picks one.
    newSizeBox_->setCurrentIndex(-1);
}

void CstInfoPopup::playAnimation(const sizing::AnimationPlan& plan) {
    // Created once and reused; its geometry is copied from the preview only at creation.
    if (animation_ == nullptr) {
        animation_ = new AnimationPreview(this);
        animation_->setGeometry(preview_->geometry());
        // The labels around let clicks through to the popup; so does the animation.
        animation_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    preview_->clear();
    animation_->show();
    animation_->raise();
    animation_->play(plan);
}

void CstInfoPopup::showFarPicture(const spray::FadeChoice& fade) {
    if (farPreview_ == nullptr) {
        farPreview_ = makeLabel(this);
        farPreview_->setFrameStyle(preview_->frameStyle());
        farLine_ = makeLabel(this);
        farLine_->setWordWrap(true);
    }
    // Below everything else, the preview as large as the near one's.
    const int top = height();
    const QRect near = preview_->geometry();
    farPreview_->setGeometry(near.left(), top, near.width(), near.height());
    // The line runs from 8 pixels right of the preview to 8 pixels short of the right edge. For
    // example, width 400 and near.right() 100 give left 108 and width 284, so it ends at 392.
    farLine_->setGeometry(near.right() + 8, top, width() - near.right() - 16, near.height());
    const std::string name(platform::afterLastSeparator(fade.farPath));
    farLine_->setText(QString::fromStdString(
        config::fillPlaceholders(captions_.farPicture, {std::to_string(fade.level), name})));
    farPreview_->show();
    farLine_->show();
    setFixedHeight(top + near.height() + 6);
    const std::string far = fade.farPath;
    // Drops the handler of an earlier call, so a repeated call does not handle the result twice.
    farReading_.disconnect(this);
    connect(&farReading_, &QFutureWatcher<picture::FrameInspection>::finished, this, [this] {
        const picture::FrameInspection picture = farReading_.result();
        // An unreadable far picture leaves the preview empty but still sets its tooltip.
        if (!picture.preview.pixels.empty())
            farPreview_->setPixmap(QPixmap::fromImage(previewImage(picture.preview)));
        farPreview_->setToolTip(problemText(captions_.texts, picture.problem));
    });
    farReading_.setFuture(QtConcurrent::run(
        [far] { return picture::inspectFrame(far, kPreviewWidth, kPreviewHeight); }));
}

bool CstInfoPopup::hasFarPreview() const {
    // True only once the far picture has been read and gave pixels.
    return farPreview_ != nullptr && !farPreview_->pixmap().isNull();
}

QString CstInfoPopup::farText() const {
    return farLine_ == nullptr ? QString() : farLine_->text();
}

QString CstInfoPopup::pathText() const {
    return path_;
}
QString CstInfoPopup::formatText() const {
    return formatLine_->text();
}
QString CstInfoPopup::widthText() const {
    return widthLine_->text();
}
QString CstInfoPopup::heightText() const {
    return heightLine_->text();
}
QString CstInfoPopup::sizeText() const {
    return sizeLine_->text();
}
bool CstInfoPopup::hasPreview() const {
    return !preview_->pixmap().isNull();
}
QPixmap CstInfoPopup::previewPixmap() const {
    return preview_->pixmap();
}

void CstInfoPopup::showElidedPath() {
    // A path too long for its field loses its middle, so that the drive and the file name stay.
    pathLabel_->setText(
        pathLabel_->fontMetrics().elidedText(path_, Qt::ElideMiddle, pathLabel_->width()));
}

void CstInfoPopup::onNewSizeSelected(int index) {
    // Ignores index -1, which means no selection, any index past the presenter's choices, and any
    // selection before showFrame has made a presenter.
    if (!presenter_ || index < 0 ||
        static_cast<std::size_t>(index) >= presenter_->state().newSizes.size())
        return;
    const int edge = presenter_->state().newSizes[static_cast<std::size_t>(index)].edge;
    // The presenter recomputes the lines for the chosen edge; the signal then lets the list apply
    // the same edge.
    presenter_->chooseFrameSize(edge);
    showState();
    emit frameSizeChosen(edge);
}

void CstInfoPopup::mousePressEvent(QMouseEvent* event) {
    // The labels pass their clicks on to here; the combo box keeps its own.
    if (event->button() == Qt::LeftButton) {
        // WA_DeleteOnClose makes this close delete the popup; returning skips the base handler.
        close();
        return;
    }
    QDialog::mousePressEvent(event);
}

void CstInfoPopup::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // Without a title bar the window keeps a thin border.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Shrunk by one pixel, because drawRect draws on the rectangle's right and bottom pixels too,
    // which would lie outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CstInfoPopup::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The elision depends on the label's width, so the path is elided again after every resize.
    showElidedPath();
}

} // namespace tavrix::info

#include "info/FrameListBox.h"

#include "info/CstInfoPopup.h"

#include "config/Placeholders.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

namespace tavrix::info {

namespace {

// The same click with the left button and no modifier keys: a right-click selects the entry
// under the pointer exactly as a left click does.
QMouseEvent asLeftClick(const QMouseEvent& event, QEvent::Type type) {
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    return QMouseEvent(type, event.position(), event.scenePosition(), event.globalPosition(),
                       Qt::LeftButton, buttons, Qt::NoModifier);
}

// Where an entry keeps its path's bytes.
constexpr int kPathRole = Qt::UserRole;
// Where a fading entry keeps its far picture's path and its level.
constexpr int kFarRole = Qt::UserRole + 1;
constexpr int kLevelRole = Qt::UserRole + 2;

QString shownPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

} // namespace

FrameListBox::FrameListBox(QWidget* parent) : QListWidget(parent), popupTimer_(new QTimer(this)) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Drops arrive at the viewport, the widget under the pointer.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // Entries move only through the move buttons, never by dragging inside the list.
    setDragDropMode(QAbstractItemView::DropOnly);
    popupTimer_->setInterval(kPopupTimerMs);
    connect(popupTimer_, &QTimer::timeout, this, &FrameListBox::onPopupTimer);
}

void FrameListBox::setInfoPopupContext(InfoPopupCaptions captions,
                                       sizing::AnimationSettings* settings) {
    captions_ = std::move(captions);
    settings_ = settings;
}

void FrameListBox::setAnimationSource(std::function<sizing::AnimationPlan()> source) {
    animationSource_ = std::move(source);
}

void FrameListBox::insertEntry(int row, const std::string& path) {
    insertItem(row, shownPath(path));
    item(row)->setData(kPathRole, QByteArray::fromStdString(path));
}

void FrameListBox::setEntry(int row, const std::string& path) {
    item(row)->setText(shownPath(path));
    item(row)->setData(kPathRole, QByteArray::fromStdString(path));
}

void FrameListBox::setEntryFade(int row, const std::optional<spray::FadeChoice>& fade) {
    QListWidgetItem* entry = item(row);
    if (entry == nullptr)
        return;
    if (!fade) {
        entry->setData(kFarRole, QVariant());
        entry->setData(kLevelRole, QVariant());
        entry->setText(shownPath(entryPath(row)));
        return;
    }
    entry->setData(kFarRole, QByteArray::fromStdString(fade->farPath));
    entry->setData(kLevelRole, fade->level);
    const std::string near(platform::afterLastSeparator(entryPath(row)));
    const std::string far(platform::afterLastSeparator(fade->farPath));
    entry->setText(QString::fromStdString(config::fillPlaceholders(
        captions_.fadeEntry, {shownPath(near).toStdString(), shownPath(far).toStdString()})));
}

std::optional<spray::FadeChoice> FrameListBox::entryFade(int row) const {
    const QListWidgetItem* entry = item(row);
    if (entry == nullptr || !entry->data(kFarRole).isValid())
        return std::nullopt;
    return spray::FadeChoice{entry->data(kFarRole).toByteArray().toStdString(),
                             entry->data(kLevelRole).toInt()};
}

std::string FrameListBox::entryPath(int row) const {
    const QListWidgetItem* entry = item(row);
    return entry == nullptr ? std::string() : entry->data(kPathRole).toByteArray().toStdString();
}

CstInfoPopup* FrameListBox::infoPopup() const {
    return popup_.data();
}

bool FrameListBox::popupTimerActive() const {
    return popupTimer_->isActive();
}

void FrameListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton)
        return QListWidget::mousePressEvent(event);
    QMouseEvent leftPress = asLeftClick(*event, QEvent::MouseButtonPress);
    QListWidget::mousePressEvent(&leftPress);
    closeInfoPopup();
    event->accept();
}

void FrameListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton)
        return QListWidget::mouseReleaseEvent(event);
    QMouseEvent leftRelease = asLeftClick(*event, QEvent::MouseButtonRelease);
    QListWidget::mouseReleaseEvent(&leftRelease);
    event->accept();
    openInfoPopup(event->globalPosition().toPoint());
}

void FrameListBox::contextMenuEvent(QContextMenuEvent* event) {
    // The right button belongs to the popup; the window's own menu must not open over it.
    event->accept();
}

void FrameListBox::hideEvent(QHideEvent* event) {
    // The popup is a window of its own and would outlive the hidden dialog on screen.
    closeInfoPopup();
    QListWidget::hideEvent(event);
}

void FrameListBox::openInfoPopup(const QPoint& globalPosition) {
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    const std::string path = entryPath(row(selected.front()));
    if (path.empty())
        return;
    closeInfoPopup();
    const sizing::AnimationSettings settings =
        settings_ != nullptr ? *settings_ : sizing::AnimationSettings{};
    const bool animationMode = settings.animationMode;
    auto* popup = new CstInfoPopup(captions_, this);
    // The animation as Create would build it: its first frame's sides come with its plan.
    app::PopupAnimation animation{count(), {}, row(selected.front()) == 0};
    if (animationMode && animationSource_) {
        const sizing::AnimationPlan plan = animationSource_();
        animation.firstFrame = {plan.width, plan.height};
    }
    popup->showFrame(path, settings, animation);
    if (const auto fade = entryFade(row(selected.front())))
        popup->showFarPicture(*fade);
    if (settings_ != nullptr) {
        sizing::AnimationSettings* settings = settings_;
        connect(popup, &CstInfoPopup::frameSizeChosen, this, [this, settings, popup](int edge) {
            settings->chosenFrameSize = edge;
            // The animation plays at the size chosen.
            if (settings->animationMode && animationSource_)
                popup->playAnimation(animationSource_());
        });
    }
    if (animationMode && animationSource_)
        popup->playAnimation(animationSource_());
    // After the click has ended in the popup: the popup closes before the fit window opens.
    connect(
        popup, &CstInfoPopup::fitRequested, this,
        [this] {
            closeInfoPopup();
            emit fitToSizeRequested();
        },
        Qt::QueuedConnection);
    popup->move(globalPosition);
    popup->show();
    popup->raise();
    popup->activateWindow();
    popup_ = popup;
    windowWasBehind_ = false;
    popupTimer_->start();
}

void FrameListBox::closeInfoPopup() {
    popupTimer_->stop();
    if (popup_)
        popup_->close(); // deletes itself
    popup_.clear();
}

void FrameListBox::onPopupTimer() {
    if (!popup_) {
        // Closed by a click on its surface: nothing is left to watch.
        popupTimer_->stop();
        return;
    }
    if (!windowInFront()) {
        windowWasBehind_ = true;
        return;
    }
    if (windowWasBehind_)
        closeInfoPopup();
}

bool FrameListBox::windowInFront() const {
    if (window()->isActiveWindow())
        return true;
    // A click on a combo box or menu button of the window opens a pop-up of its own at once, and
    // while one is open the window's activation is not passed on: the pop-up speaks for it.
    const QWidget* popup = QApplication::activePopupWidget();
    return popup != nullptr && popup->parentWidget() != nullptr &&
           popup->parentWidget()->window() == window();
}

std::vector<std::string> droppedFiles(const QMimeData* data) {
    std::vector<std::string> paths;
    if (data == nullptr || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        // A file on another host keeps the "//host" Qt gives it.
        if (!url.host().isEmpty())
            paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
        else
            paths.push_back(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1())
                                .toStdString());
    }
    return paths;
}

void FrameListBox::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedFiles(event->mimeData()).empty())
        return event->ignore();
    event->acceptProposedAction();
}

void FrameListBox::dragMoveEvent(QDragMoveEvent* event) {
    if (droppedFiles(event->mimeData()).empty())
        return event->ignore();
    event->acceptProposedAction();
}

void FrameListBox::dropEvent(QDropEvent* event) {
    const std::vector<std::string> paths = droppedFiles(event->mimeData());
    if (paths.empty())
        return event->ignore();
    event->acceptProposedAction();
    emit filesDropped(paths);
}

} // namespace tavrix::info

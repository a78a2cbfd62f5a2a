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
#include <QSignalBlocker>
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

void FrameListBox::showFrames(app::FrameListModel* frames) {
    if (frames_ != nullptr)
        frames_->setView(nullptr);
    frames_ = frames;
    clear();
    if (frames_ == nullptr)
        return;
    frames_->setView(this);
    for (std::size_t row = 0; row < frames_->size(); ++row)
        entryInserted(row);
    selectedRowChanged(frames_->selection());
    // The player's selection, told to the model.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> selected = selectedItems();
        if (frames_ != nullptr)
            frames_->select(selected.isEmpty() ? std::nullopt
                                               : std::optional<std::size_t>(row(selected.front())));
    });
}

void FrameListBox::setInfoPopupContext(InfoPopupCaptions captions,
                                       const app::AnimationSettings* settings,
                                       std::function<void(int)> chooseFrameSize) {
    captions_ = std::move(captions);
    settings_ = settings;
    chooseFrameSize_ = std::move(chooseFrameSize);
}

void FrameListBox::setAnimationSource(std::function<sizing::AnimationPlan()> source) {
    animationSource_ = std::move(source);
}

QString FrameListBox::entryText(std::size_t row) const {
    const std::string& path = frames_->path(row);
    const std::optional<spray::FadeChoice>& fade = frames_->fade(row);
    if (!fade)
        return shownPath(path);
    const std::string near(platform::afterLastSeparator(path));
    const std::string far(platform::afterLastSeparator(fade->farPath));
    return QString::fromStdString(config::fillPlaceholders(
        captions_.fadeEntry, {shownPath(near).toStdString(), shownPath(far).toStdString()}));
}

void FrameListBox::entryInserted(std::size_t row) {
    insertItem(static_cast<int>(row), entryText(row));
}

void FrameListBox::entryRemoved(std::size_t row) {
    delete takeItem(static_cast<int>(row));
}

void FrameListBox::entryChanged(std::size_t row) {
    item(static_cast<int>(row))->setText(entryText(row));
}

void FrameListBox::selectedRowChanged(std::optional<std::size_t> row) {
    const QSignalBlocker quiet(this);
    if (!row) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(static_cast<int>(*row));
}

std::string FrameListBox::entryPath(int row) const {
    if (frames_ == nullptr || row < 0 || static_cast<std::size_t>(row) >= frames_->size())
        return {};
    return frames_->path(static_cast<std::size_t>(row));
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
    const app::AnimationSettings settings =
        settings_ != nullptr ? *settings_ : app::AnimationSettings{};
    const bool animationMode = settings.animationMode;
    auto* popup = new CstInfoPopup(captions_, this);
    // The animation as Create would build it: its first frame's sides come with its plan.
    app::PopupAnimation animation{count(), {}, row(selected.front()) == 0};
    if (animationMode && animationSource_) {
        const sizing::AnimationPlan plan = animationSource_();
        animation.firstFrame = {plan.width, plan.height};
    }
    popup->showFrame(path, settings, animation);
    if (const auto& fade = frames_->fade(static_cast<std::size_t>(row(selected.front()))))
        popup->showFarPicture(*fade);
    if (settings_ != nullptr) {
        connect(popup, &CstInfoPopup::frameSizeChosen, this, [this, popup](int edge) {
            if (chooseFrameSize_)
                chooseFrameSize_(edge);
            // The animation plays at the size chosen.
            if (settings_->animationMode && animationSource_)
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

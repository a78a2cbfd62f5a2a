#include "info/FrameListBox.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace tavrix::info {

FrameListBox::FrameListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Drops arrive at the viewport, the widget under the pointer.
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // Entries move only through the move buttons, never by dragging inside the list.
    setDragDropMode(QAbstractItemView::DropOnly);
}

std::vector<std::string> droppedFiles(const QMimeData* data) {
    std::vector<std::string> paths;
    if (data == nullptr || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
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

#pragma once

#include <QListWidget>

#include <string>
#include <vector>

namespace tavrix::info {

// The list box of the frame list. Files dropped on it from a file manager are handed on as
// paths, to be added the way Add adds them.
class FrameListBox : public QListWidget {
    Q_OBJECT

public:
    explicit FrameListBox(QWidget* parent = nullptr);

signals:
    // Local files dropped on the list, full paths in the order the drop lists them.
    void filesDropped(const std::vector<std::string>& paths);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The local files among dropped data, as paths in the file system's own encoding.
std::vector<std::string> droppedFiles(const QMimeData* data);

} // namespace tavrix::info

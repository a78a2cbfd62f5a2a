#pragma once

#include "app/presenters/AnimationSettings.h"
#include "app/presenters/FrameListModel.h"
#include "info/CstInfoPopup.h"
#include "sizing/AnimationFit.h"

#include <QListWidget>
#include <QPointer>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QTimer;

namespace tavrix::info {

// The list box of the frame list: draws the frame list model and tells it the player's
// selection. A right-click selects the entry under the pointer and opens the information popup
// for it; files dropped on it from a file manager are handed on as paths, to be added the way Add
// adds them.
class FrameListBox : public QListWidget, private app::FrameListView {
    Q_OBJECT

public:
    // How often the list looks whether its window came to the front, which closes the popup.
    static constexpr int kPopupTimerMs = 10;

    explicit FrameListBox(QWidget* parent = nullptr);

    // Draws `frames`, which outlives the list box, from now on.
    void showFrames(app::FrameListModel* frames);

    // What the popup needs: its captions, the animation settings it reads, which outlive the
    // list box, and where a frame size chosen in it goes.
    void setInfoPopupContext(InfoPopupCaptions captions, const app::AnimationSettings* settings,
                             std::function<void(int)> chooseFrameSize);
    // What the popup plays in animation mode: the animation as the build would make it now.
    void setAnimationSource(std::function<sizing::AnimationPlan()> source);

    // The picture's path of an entry, as the file system's bytes, which need not be valid text in
    // any encoding: the text shown is made from it for display only. Empty past the end.
    std::string entryPath(int row) const;

    // The popup last opened while it is open; null once it is closed.
    CstInfoPopup* infoPopup() const;
    bool popupTimerActive() const;

signals:
    // Local files dropped on the list, full paths in the order the drop lists them.
    void filesDropped(const std::vector<std::string>& paths);
    // The popup's "Fit to size..." was clicked; the popup has closed.
    void fitToSizeRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void entryInserted(std::size_t row) override;
    void entryRemoved(std::size_t row) override;
    void entryChanged(std::size_t row) override;
    void selectedRowChanged(std::optional<std::size_t> row) override;
    // The entry's text: its picture's name, or both names of a fading spray.
    QString entryText(std::size_t row) const;

    void openInfoPopup(const QPoint& globalPosition);
    void closeInfoPopup();
    void onPopupTimer();
    // The list's window is the active one, or one of its own pop-ups is open.
    bool windowInFront() const;

    app::FrameListModel* frames_ = nullptr;
    InfoPopupCaptions captions_;
    const app::AnimationSettings* settings_ = nullptr;
    std::function<void(int)> chooseFrameSize_;
    std::function<sizing::AnimationPlan()> animationSource_;
    QPointer<CstInfoPopup> popup_;
    QTimer* popupTimer_;
    // Set once the list's window was seen behind another since the popup opened: only its
    // coming to the front again closes the popup, not the moment before the popup is activated.
    bool windowWasBehind_ = false;
};

// The local files among dropped data, as the file system's bytes: taken from the percent-encoded
// URLs, since a name that is not valid UTF-8 does not survive the way through text.
std::vector<std::string> droppedFiles(const QMimeData* data);

} // namespace tavrix::info

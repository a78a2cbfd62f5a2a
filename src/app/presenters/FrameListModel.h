#pragma once

#include "app/core/FrameList.h"
#include "spray/FadeChoice.h"

#include <cstddef>
#include <optional>
#include <string>

namespace tavrix::app {

// Draws the frame list: the Qt list box, the Windows list box. Told of each change as it
// happens, it reads the entries from the model.
class FrameListView {
public:
    virtual ~FrameListView() = default;

    virtual void entryInserted(std::size_t row) = 0;
    virtual void entryRemoved(std::size_t row) = 0;
    // The entry at `row` is now another picture (a move swapped two).
    virtual void entryChanged(std::size_t row) = 0;
    virtual void selectedRowChanged(std::optional<std::size_t> row) = 0;
};

// The one holder of the frame list's entries and of its selection: added entries go to their
// sorted place, the selected one is removed or moved, and the selection follows.
class FrameListModel {
public:
    const FrameList& list() const { return list_; }
    std::size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    const std::string& path(std::size_t row) const { return list_.entries().at(row); }
    const std::optional<spray::FadeChoice>& fade(std::size_t row) const {
        return list_.fades().at(row);
    }
    std::optional<std::size_t> selection() const { return selection_; }

    // Only one view draws the list; null for none.
    void setView(FrameListView* view) { view_ = view; }

    std::size_t add(std::string path);
    // A fading spray's entry: its near picture's path, shown with the far picture's name.
    std::size_t addFading(std::string path, spray::FadeChoice fade);
    // The player selected `row`, or nothing; a row past the end selects nothing.
    void select(std::optional<std::size_t> row);
    // The removed entry, and the one now at its index is selected; nothing without a selection.
    std::optional<std::string> removeSelected();
    void moveSelectedUp();
    void moveSelectedDown();

private:
    void showMove(std::optional<std::size_t> newRow);
    void setSelection(std::optional<std::size_t> row);

    FrameList list_;
    std::optional<std::size_t> selection_;
    FrameListView* view_ = nullptr;
};

} // namespace tavrix::app

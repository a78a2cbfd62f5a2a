/*
 * Keeps the frame list and its selected row together, and tells the one view, if any, of each
 * change after the list has made it. Adds shift a selection at or after the new row down by one
 * without telling the view. Removal and moves take the new selection from the list's own answer
 * and pass it through setSelection, which is where the view hears of it. select() only records the
 * player's own pick.
 */
#include "app/presenters/FrameListModel.h"

namespace tavrix::app {

std::size_t FrameListModel::add(std::string path) {
    const std::size_t row = list_.add(std::move(path));
    // The selection stays on its entry, which moved down a row.
    if (selection_ && *selection_ >= row)
        ++*selection_;
    if (view_ != nullptr)
        view_->entryInserted(row);
    return row;
}

std::size_t FrameListModel::addFading(std::string path, spray::FadeChoice fade) {
    const std::size_t row = list_.addFading(std::move(path), std::move(fade));
    // Same shift as in add: a selection at 2 and a new entry at row 1 leave the selection at 3.
    if (selection_ && *selection_ >= row)
        ++*selection_;
    if (view_ != nullptr)
        view_->entryInserted(row);
    return row;
}

void FrameListModel::select(std::optional<std::size_t> row) {
    // In a list of 5 entries, row 5 is past the end and becomes no selection.
    if (row && *row >= list_.size())
        row.reset();
    selection_ = row;
}

std::optional<std::string> FrameListModel::removeSelected() {
    const std::optional<std::size_t> row = selection_;
    // The list decides what is removed and which row is selected afterwards.
    std::optional<FrameList::Removal> removal = list_.remove(row);
    if (!removal)
        return std::nullopt;
    // The view hears of the removal before the new selection, so it drops the row first.
    if (view_ != nullptr)
        view_->entryRemoved(*row);
    setSelection(removal->selection);
    return std::move(removal->text);
}

void FrameListModel::moveSelectedUp() {
    showMove(list_.moveUp(selection_));
}

void FrameListModel::moveSelectedDown() {
    showMove(list_.moveDown(selection_));
}

void FrameListModel::showMove(std::optional<std::size_t> newRow) {
    if (!newRow)
        return;
    // The old row is read before setSelection replaces it, and both rows are redrawn because the
    // move swapped their entries.
    const std::size_t oldRow = *selection_;
    if (view_ != nullptr) {
        view_->entryChanged(oldRow);
        view_->entryChanged(*newRow);
    }
    setSelection(newRow);
}

void FrameListModel::setSelection(std::optional<std::size_t> row) {
    selection_ = row;
    if (view_ != nullptr)
        view_->selectedRowChanged(row);
}

} // namespace tavrix::app

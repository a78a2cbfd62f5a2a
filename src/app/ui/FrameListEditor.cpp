/*
 * Mirrors each change of the frame list in its list box. The list decides the row: an add returns
 * the entry's row, a move its new row, and a removal the row to select next. The box is then
 * updated at that row. Since the selection is read back from the box, the box's rows must match
 * the list's entries, so every change goes to the list first and only then to the box.
 */
#include "app/ui/FrameListEditor.h"

#include "info/FrameListBox.h"

namespace tavrix::app {

void FrameListEditor::insert(std::string path) {
    // The box entry goes in at the index the list chose, keeping box rows and list entries in
    // step.
    const std::size_t row = list_.add(path);
    box_->insertEntry(static_cast<int>(row), path);
}

void FrameListEditor::insertFading(std::string path, spray::FadeChoice fade) {
    const std::size_t row = list_.addFading(path, fade);
    box_->insertEntry(static_cast<int>(row), path);
    // The fade is set only after the entry exists at that row.
    box_->setEntryFade(static_cast<int>(row), fade);
}

std::optional<std::string> FrameListEditor::removeSelected() {
    const std::optional<std::size_t> row = selectedRow();
    // The list is asked even when nothing is selected; only a removal it reports lets the row be
    // used below.
    std::optional<FrameList::Removal> removal = list_.remove(row);
    if (!removal)
        return std::nullopt;
    // The taken item is no longer held by the box, so it is deleted here.
    delete box_->takeItem(static_cast<int>(*row));
    // The list names the row selected after the removal; none clears the selection.
    selectRow(removal->selection);
    return std::move(removal->text);
}

void FrameListEditor::moveSelectedUp() {
    const std::optional<std::size_t> row = selectedRow();
    showMove(row, list_.moveUp(row));
}

void FrameListEditor::moveSelectedDown() {
    const std::optional<std::size_t> row = selectedRow();
    showMove(row, list_.moveDown(row));
}

std::optional<std::size_t> FrameListEditor::selectedRow() const {
    const QList<QListWidgetItem*> selected = box_->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    // Only the first selected item counts.
    return static_cast<std::size_t>(box_->row(selected.front()));
}

void FrameListEditor::selectRow(std::optional<std::size_t> row) {
    if (!row) {
        box_->clearSelection();
        // Clearing the selection alone would leave a current row; -1 drops that too.
        box_->setCurrentRow(-1);
        return;
    }
    box_->setCurrentRow(static_cast<int>(*row));
}

void FrameListEditor::showMove(std::optional<std::size_t> row, std::optional<std::size_t> newRow) {
    if (!row || !newRow)
        return;
    // The list box follows the list: the two rows swapped their paths.
    const std::vector<std::string>& entries = list_.entries();
    // Only the two swapped rows are rewritten, each with its path and fade from the list; moving
    // row 3 up rewrites rows 3 and 2.
    for (const std::size_t changed : {*row, *newRow}) {
        box_->setEntry(static_cast<int>(changed), entries[changed]);
        box_->setEntryFade(static_cast<int>(changed), list_.fades()[changed]);
    }
    selectRow(newRow);
}

} // namespace tavrix::app

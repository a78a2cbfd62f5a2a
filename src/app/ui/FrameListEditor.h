#pragma once

#include "app/core/FrameList.h"

#include <cstddef>
#include <optional>
#include <string>

namespace tavrix::info {
class FrameListBox;
}

namespace tavrix::app {

// Keeps the frame list and its list box in step: entries go in at their sorted place, the
// selected one is removed or moved, and the box's selection follows.
class FrameListEditor {
public:
    FrameListEditor(FrameList& list, info::FrameListBox* box) : list_(list), box_(box) {}

    void insert(std::string path);
    // A fading spray's entry: its near picture's path, shown with the far picture's name.
    void insertFading(std::string path, spray::FadeChoice fade);
    // The removed entry; nothing without a selection.
    std::optional<std::string> removeSelected();
    void moveSelectedUp();
    void moveSelectedDown();

private:
    std::optional<std::size_t> selectedRow() const;
    void selectRow(std::optional<std::size_t> row);
    void showMove(std::optional<std::size_t> row, std::optional<std::size_t> newRow);

    FrameList& list_;
    info::FrameListBox* box_;
};

} // namespace tavrix::app

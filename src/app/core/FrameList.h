#pragma once

#include "spray/FadeChoice.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tavrix::app {

// The entries of the frame list, each the full path of a picture, in the order the box shows
// them (the frame order of an animated spray). Added entries go to their sorted place; moved
// entries stay where they are put. Duplicates are allowed. An entry may stand for a fading spray:
// its path is the near picture, and its fade names the far one.
class FrameList {
public:
    const std::vector<std::string>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // The fade of each entry, in the order of the entries; nothing for a plain picture.
    const std::vector<std::optional<spray::FadeChoice>>& fades() const { return fades_; }

    // Inserts the path where a sorted list box puts it and gives its index.
    std::size_t add(std::string path);
    // The same for a fading spray whose near picture is at `path`.
    std::size_t addFading(std::string path, spray::FadeChoice fade);

    struct Removal {
        std::string text;                     // the removed entry
        std::optional<std::size_t> selection; // the entry now at the same index, if any
    };
    // Removes the selected entry; nothing without a selection or with one out of range.
    std::optional<Removal> remove(std::optional<std::size_t> selected);

    // Swap the selected entry with its neighbour; give the entry's new index, or nothing when
    // it cannot move (no selection, or already at that end).
    std::optional<std::size_t> moveUp(std::optional<std::size_t> selected);
    std::optional<std::size_t> moveDown(std::optional<std::size_t> selected);

private:
    std::vector<std::string> entries_;
    std::vector<std::optional<spray::FadeChoice>> fades_;
};

} // namespace tavrix::app

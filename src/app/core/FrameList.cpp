/*
 * Keeps two parallel vectors, entries and their fades, at equal length and index. Every insert,
 * erase and swap touches both, so an entry's fade follows it through adds, removals and moves.
 */
#include "app/core/FrameList.h"

#include "platform/DisplayOrder.h"

#include <iterator>
#include <utility>

namespace tavrix::app {

std::size_t FrameList::add(std::string path) {
    const std::size_t position = platform::sortedInsertPosition(entries_, path);
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(position), std::move(path));
    // The slot of a plain picture; addFading fills it afterwards.
    fades_.insert(fades_.begin() + static_cast<std::ptrdiff_t>(position), std::nullopt);
    return position;
}

std::size_t FrameList::addFading(std::string path, spray::FadeChoice fade) {
    const std::size_t position = add(std::move(path));
    fades_[position] = std::move(fade);
    return position;
}

std::optional<FrameList::Removal> FrameList::remove(std::optional<std::size_t> selected) {
    if (!selected || *selected >= entries_.size())
        return std::nullopt;
    const auto at = entries_.begin() + static_cast<std::ptrdiff_t>(*selected);
    Removal removal{std::move(*at), std::nullopt};
    entries_.erase(at);
    fades_.erase(fades_.begin() + static_cast<std::ptrdiff_t>(*selected));
    // The entry after the removed one now sits at this index. Removing the last entry leaves no
    // selection: removing index 2 of 3 entries gives none.
    if (*selected < entries_.size())
        removal.selection = *selected;
    return removal;
}

std::optional<std::size_t> FrameList::moveUp(std::optional<std::size_t> selected) {
    if (!selected || *selected == 0 || *selected >= entries_.size())
        return std::nullopt;
    std::swap(entries_[*selected], entries_[*selected - 1]);
    std::swap(fades_[*selected], fades_[*selected - 1]);
    return *selected - 1;
}

std::optional<std::size_t> FrameList::moveDown(std::optional<std::size_t> selected) {
    // The +1 test also rejects a selection that is out of range.
    if (!selected || *selected + 1 >= entries_.size())
        return std::nullopt;
    std::swap(entries_[*selected], entries_[*selected + 1]);
    std::swap(fades_[*selected], fades_[*selected + 1]);
    return *selected + 1;
}

} // namespace tavrix::app

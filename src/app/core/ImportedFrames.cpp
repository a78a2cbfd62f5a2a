/*
 * Keeps frame paths and their optional GIF delays as parallel vectors of equal length; add,
 * takeMatching and takeAll change both together.
 */
#include "app/core/ImportedFrames.h"

#include <string_view>
#include <unordered_map>

namespace tavrix::app {

void ImportedFrames::add(std::string path, std::optional<std::uint16_t> delay) {
    paths_.push_back(std::move(path));
    delays_.push_back(delay);
}

std::optional<std::vector<std::uint16_t>>
ImportedFrames::delaysOf(std::span<const std::string> entries) const {
    std::unordered_map<std::string_view, std::optional<std::uint16_t>> delayOf;
    for (std::size_t i = 0; i < paths_.size(); ++i)
        delayOf.emplace(paths_[i], delays_[i]);
    std::vector<std::uint16_t> delays;
    for (const std::string& entry : entries) {
        const auto found = delayOf.find(entry);
        // A single entry that is not an imported frame, or a frame without a delay, makes the
        // whole answer nothing.
        if (found == delayOf.end() || !found->second)
            return std::nullopt;
        delays.push_back(*found->second);
    }
    return delays;
}

std::vector<std::string> ImportedFrames::takeMatching(const std::string& removedEntry) {
    std::vector<std::string> taken;
    // Walking backward means erase shifts only elements already visited; the files come out last
    // first.
    for (std::size_t i = paths_.size(); i-- > 0;) {
        if (paths_[i] != removedEntry)
            continue;
        taken.push_back(std::move(paths_[i]));
        paths_.erase(paths_.begin() + static_cast<std::ptrdiff_t>(i));
        delays_.erase(delays_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return taken;
}

std::vector<std::string> ImportedFrames::takeAll() {
    std::vector<std::string> taken;
    for (std::string& path : paths_) {
        if (!path.empty())
            taken.push_back(std::move(path));
    }
    paths_.clear();
    delays_.clear();
    return taken;
}

} // namespace tavrix::app

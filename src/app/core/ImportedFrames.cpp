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
        if (found == delayOf.end() || !found->second)
            return std::nullopt;
        delays.push_back(*found->second);
    }
    return delays;
}

void ImportedFrames::deleteMatching(const std::string& removedEntry,
                                    fileops::FileOperation& files) {
    for (auto it = paths_.begin(); it != paths_.end();) {
        if (*it != removedEntry) {
            ++it;
            continue;
        }
        files.Delete(*it);
        delays_.erase(delays_.begin() + (it - paths_.begin()));
        it = paths_.erase(it);
    }
}

void ImportedFrames::deleteAll(fileops::FileOperation& files) {
    for (const std::string& path : paths_) {
        if (!path.empty())
            files.Delete(path);
    }
    paths_.clear();
    delays_.clear();
}

} // namespace tavrix::app

#include "app/core/ImportedFrames.h"

namespace tavrix::app {

void ImportedFrames::deleteMatching(const std::string& removedEntry,
                                    fileops::FileOperation& files) {
    for (auto it = paths_.begin(); it != paths_.end();) {
        if (*it != removedEntry) {
            ++it;
            continue;
        }
        files.Delete(*it);
        it = paths_.erase(it);
    }
}

void ImportedFrames::deleteAll(fileops::FileOperation& files) {
    for (const std::string& path : paths_) {
        if (!path.empty())
            files.Delete(path);
    }
    paths_.clear();
}

} // namespace tavrix::app

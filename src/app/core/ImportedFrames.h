#pragma once

#include "fileops/FileOperation.h"

#include <string>
#include <vector>

namespace tavrix::app {

// The frame files the importers wrote: they belong to the program and go when their frame
// leaves the list or when the dialog closes. Pictures the user added never enter here.
class ImportedFrames {
public:
    const std::vector<std::string>& paths() const { return paths_; }

    void add(std::string path) { paths_.push_back(std::move(path)); }

    // Deletes the file of every element equal to the removed entry (byte for byte) and drops
    // those elements; a failed delete is not reported.
    void deleteMatching(const std::string& removedEntry, fileops::FileOperation& files);

    // Deletes every file and empties the array.
    void deleteAll(fileops::FileOperation& files);

private:
    std::vector<std::string> paths_;
};

} // namespace tavrix::app

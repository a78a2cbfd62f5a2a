#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tavrix::app {

// The frame files the importers wrote: they belong to the program and go when their frame
// leaves the list or when the dialog closes. Pictures the user added never enter here.
class ImportedFrames {
public:
    const std::vector<std::string>& paths() const { return paths_; }

    // A frame file, with its delay in hundredths of a second when it came from an animated GIF.
    void add(std::string path, std::optional<std::uint16_t> delay = std::nullopt);

    // The delays of the entries when every one is a GIF frame of known delay; nothing otherwise.
    std::optional<std::vector<std::uint16_t>> delaysOf(std::span<const std::string> entries) const;

    // Drops every element equal to the removed entry (byte for byte) and gives their files,
    // which the caller deletes.
    std::vector<std::string> takeMatching(const std::string& removedEntry);

    // Empties the array and gives every file to delete.
    std::vector<std::string> takeAll();

private:
    std::vector<std::string> paths_;
    std::vector<std::optional<std::uint16_t>> delays_; // one for each path
};

} // namespace tavrix::app

#pragma once

#include "picture/PictureHeader.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tavrix::app {

// A picture's width and height after mapping to the sizes of a spray; 0 x 0 for a file that
// cannot be identified or read, or a picture above the limit.
struct MappedSize {
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const MappedSize&) const = default;
    bool isKnown() const { return width > 0 && height > 0; }
};

// The spray size of a picture whose header was read.
MappedSize mappedSize(const picture::PictureHeader& header);

// Reads the picture's header (its format found from its content, else from its name) and maps
// its upright size; nothing is decoded.
MappedSize readMappedSize(const std::string& path);

// The mapped size of one path, read again only when the path, the file's size or its
// modification time changed: the gauge asks four times a second.
class MappedSizeCache {
public:
    MappedSize get(const std::string& path);

private:
    struct Key {
        std::string path;
        std::int64_t fileSize = 0;
        std::int64_t modifiedNs = 0;
        bool operator==(const Key&) const = default;
    };

    std::optional<Key> key_;
    MappedSize size_;
};

} // namespace tavrix::app

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tavrix::app {

// A picture's width and height after mapping to the power-of-two sizes of a spray; 0 x 0 for a
// file that cannot be identified or loaded.
struct MappedSize {
    std::int32_t width = 0;
    std::int32_t height = 0;

    bool operator==(const MappedSize&) const = default;
    bool isKnown() const { return width > 0 && height > 0; }
};

// Loads the picture (its format found from its content, else from its name) and maps its size.
MappedSize loadMappedSize(const std::string& path);

// The mapped size of one path, loaded again only when the path, the file's size or its
// modification time changed: the gauge asks four times a second, and decoding a large first
// picture that often would keep a core busy.
class MappedSizeCache {
public:
    MappedSize get(const std::string& path);

    // How many pictures this cache has decoded.
    int loads() const { return loads_; }

private:
    struct Key {
        std::string path;
        std::int64_t fileSize = 0;
        std::int64_t modifiedNs = 0;
        bool operator==(const Key&) const = default;
    };

    std::optional<Key> key_;
    MappedSize size_;
    int loads_ = 0;
};

} // namespace tavrix::app

#include "app/core/PictureSize.h"

#include "sizing/SpraySizeRules.h"

#include <sys/stat.h>

namespace tavrix::app {

MappedSize mappedSize(const picture::PictureHeader& header) {
    // The build's own header reading and size rule: the sizes seen here are the ones it builds.
    if (header.problem)
        return {};
    return {sizing::spraySize(static_cast<std::int32_t>(header.width)),
            sizing::spraySize(static_cast<std::int32_t>(header.height))};
}

MappedSize readMappedSize(const std::string& path) {
    return mappedSize(picture::readPictureHeader(path));
}

MappedSize MappedSizeCache::get(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // Nothing to read: a fresh read would fail the same way.
        key_.reset();
        return {};
    }
    const Key key{path, static_cast<std::int64_t>(status.st_size),
                  static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
                      status.st_mtim.tv_nsec};
    if (key_ == key)
        return size_;
    size_ = readMappedSize(path);
    key_ = key;
    return size_;
}

} // namespace tavrix::app

#include "app/core/PictureSize.h"

#include "platform/FileStamp.h"
#include "sizing/SpraySizeRules.h"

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
    const platform::Result<platform::FileStamp> stamp = platform::fileStamp(path);
    if (!stamp.ok()) {
        // Nothing to read: a fresh read would fail the same way.
        key_.reset();
        return {};
    }
    const Key key{path, stamp.value().size, stamp.value().modified};
    if (key_ == key)
        return size_;
    size_ = readMappedSize(path);
    key_ = key;
    return size_;
}

} // namespace tavrix::app

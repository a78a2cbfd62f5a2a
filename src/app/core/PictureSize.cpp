#include "app/core/PictureSize.h"

#include "build/FramePicture.h"
#include "build/SpraySizeRules.h"

#include <sys/stat.h>

namespace tavrix::app {

MappedSize loadMappedSize(const std::string& path) {
    // The build's own loader: the sizes seen here are the ones the build will use, and only
    // regular files are read, so a pipe in the list cannot stall the window.
    const auto picture = build::loadFrameImage(path);
    if (!picture.ok())
        return {};
    return {build::powerOfTwoSize(picture.value().width),
            build::powerOfTwoSize(picture.value().height)};
}

MappedSize MappedSizeCache::get(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // Nothing to load: a fresh load would fail the same way.
        key_.reset();
        return {};
    }
    const Key key{path, static_cast<std::int64_t>(status.st_size),
                  static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
                      status.st_mtim.tv_nsec};
    if (key_ == key)
        return size_;
    size_ = loadMappedSize(path);
    key_ = key;
    ++loads_;
    return size_;
}

} // namespace tavrix::app

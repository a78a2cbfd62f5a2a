#pragma once

#include "sizing/SingleFit.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrix::app {

// A picture whose single spray would be over the limit, with the size it is fitted to.
struct PictureOverLimit {
    std::size_t index; // in the list of pictures
    std::string path;
    sizing::SingleFit fit;
};

// The pictures whose spray, at the size rule's size, would be over `limit`, in list order. Only
// headers are read; a picture that cannot be sized is left to the build, which reports it.
std::vector<PictureOverLimit>
picturesOverLimit(const std::vector<std::string>& paths, std::int64_t limit,
                  sizing::TextureFormat format = sizing::TextureFormat::Standard);

} // namespace tavrix::app

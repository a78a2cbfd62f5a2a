/*
 * Reads only the header of each picture and keeps, in list order with their indexes, those whose
 * single spray needs a smaller fit to stay within the limit.
 */
#include "app/core/SingleFits.h"

#include "picture/PictureHeader.h"

namespace tavrix::app {

std::vector<PictureOverLimit> picturesOverLimit(const std::vector<std::string>& paths,
                                                std::int64_t limit, sizing::TextureFormat format) {
    std::vector<PictureOverLimit> over;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const auto fit = sizing::singleFitOf(picture::readPictureHeader(paths[i]), limit, format);
        // A picture with no fit, i.e. one that could not be sized, is left out.
        if (fit && fit->needed())
            over.push_back({i, paths[i], *fit});
    }
    return over;
}

} // namespace tavrix::app

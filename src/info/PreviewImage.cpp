/*
 * Copies the preview's rows into a new ARGB32 QImage one scan line at a time, writing each
 * 0xAARRGGBB word unchanged as a QRgb, which has that same layout.
 */
#include "info/PreviewImage.h"

#include <algorithm>
#include <cstddef>

namespace tavrix::info {

QImage toQImage(const picture::PreviewPixels& preview) {
    QImage image(preview.width, preview.height, QImage::Format_ARGB32);
    const auto width = static_cast<std::size_t>(preview.width);
    for (int y = 0; y < preview.height; ++y) {
        const std::uint32_t* row = preview.pixels.data() + static_cast<std::size_t>(y) * width;
        std::copy(row, row + width, reinterpret_cast<QRgb*>(image.scanLine(y)));
    }
    return image;
}

} // namespace tavrix::info

#include "picture/FrameInspection.h"

#include "picture/FramePicture.h"
#include "picture/PictureHeader.h"

#include <FreeImage.h>

namespace tavrix::picture {

namespace {

PreviewPixels stretch(FIBITMAP* picture, int width, int height) {
    PreviewPixels preview;
    if (width <= 0 || height <= 0)
        return preview;
    const Bitmap converted = to32Bits(picture);
    if (!converted)
        return preview;
    const auto sourceWidth = static_cast<std::int64_t>(FreeImage_GetWidth(converted.get()));
    const auto sourceHeight = static_cast<std::int64_t>(FreeImage_GetHeight(converted.get()));
    if (sourceWidth == 0 || sourceHeight == 0)
        return preview;
    preview.width = width;
    preview.height = height;
    preview.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::int64_t sourceY = y * sourceHeight / height;
        // FreeImage keeps the bottom row first.
        const BYTE* row =
            FreeImage_GetScanLine(converted.get(), static_cast<int>(sourceHeight - 1 - sourceY));
        for (int x = 0; x < width; ++x) {
            const BYTE* pixel = row + 4 * (x * sourceWidth / width);
            preview.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)] =
                0xff000000u | std::uint32_t{pixel[FI_RGBA_RED]} << 16 |
                std::uint32_t{pixel[FI_RGBA_GREEN]} << 8 | std::uint32_t{pixel[FI_RGBA_BLUE]};
        }
    }
    return preview;
}

} // namespace

FrameInspection inspectFrame(const std::string& path, int previewWidth, int previewHeight) {
    FrameInspection result;
    const PictureHeader header = readPictureHeader(path);
    result.format = header.format;
    result.tooLarge = header.tooLarge;
    result.loaded = !header.problem || header.tooLarge;
    if (header.problem)
        result.problem = header.problem;
    if (!result.loaded)
        return result;
    result.width = header.width;
    result.height = header.height;
    if (header.problem)
        return result;
    const platform::Result<FrameImage> image =
        loadFrameImage(path, NeededSize{previewWidth, previewHeight});
    if (!image.ok()) {
        result.problem = image.failure();
        return result;
    }
    result.preview = stretch(image.value().bitmap.get(), previewWidth, previewHeight);
    return result;
}

} // namespace tavrix::picture

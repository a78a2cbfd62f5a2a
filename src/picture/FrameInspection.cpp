/*
 * Gathers what is shown about one frame's picture: readPictureHeader supplies the format, size and
 * any problem, and only a header without a problem leads on to loadFrameImage, whose image stretch
 * resamples by nearest pixel into opaque 0xAARRGGBB preview values.
 */
#include "picture/FrameInspection.h"

#include "picture/FramePicture.h"
#include "picture/PictureHeader.h"

namespace tavrix::picture {

namespace {

PreviewPixels stretch(const compiler::Image& picture, int width, int height) {
    PreviewPixels preview;
    // A non-positive preview size or an empty picture gives an empty preview and also keeps the
    // divisions below from dividing by zero.
    if (width <= 0 || height <= 0 || picture.width == 0 || picture.height == 0)
        return preview;
    const auto sourceWidth = static_cast<std::int64_t>(picture.width);
    const auto sourceHeight = static_cast<std::int64_t>(picture.height);
    preview.width = width;
    preview.height = height;
    preview.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // Nearest row, computed in 64 bits: a 10-row picture in 4 preview rows takes rows 0, 2, 5
        // and 7.
        const auto sourceY = static_cast<int>(y * sourceHeight / height);
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* pixel =
                picture.pixel(static_cast<int>(x * sourceWidth / width), sourceY);
            // Bytes 0, 1 and 2 become red, green and blue; alpha is forced opaque.
            preview.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)] =
                0xff000000u | std::uint32_t{pixel[0]} << 16 | std::uint32_t{pixel[1]} << 8 |
                std::uint32_t{pixel[2]};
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
    // A too-large picture counts as loaded because its size is known; it gets its size but returns
    // below before any decode.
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
    result.preview = stretch(image.value().image, previewWidth, previewHeight);
    return result;
}

} // namespace tavrix::picture

/*
 * Tells what FreeImage makes of one frame's file for a preview: the format, found by content or
 * else by name, and, when that format is readable and the picture loads, its size and an opaque
 * copy stretched to the preview's sides.
 */
#include "build/FrameInspection.h"

#include "build/FramePicture.h"

#include <FreeImage.h>

#include <filesystem>
#include <system_error>

namespace tavrix::build {

namespace {

// The error_code form makes a missing or unreadable path answer false instead of throwing.
bool isRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The content decides; a file FreeImage cannot identify is named by its extension.
FREE_IMAGE_FORMAT formatOf(const std::string& path) {
    FREE_IMAGE_FORMAT format = FIF_UNKNOWN;
    if (isRegularFile(path))
        format = FreeImage_GetFileType(path.c_str(), 0);
    if (format == FIF_UNKNOWN)
        format = FreeImage_GetFIFFromFilename(path.c_str());
    return format;
}

// Nearest-pixel stretch: each preview pixel takes the source pixel at x * sourceWidth / width, so
// a 100-wide source in a 40-wide preview gives column 39 the source's column 97. Sides below 1 or
// a failed conversion leave the preview empty.
PreviewPixels stretch(FIBITMAP* picture, int width, int height) {
    PreviewPixels preview;
    if (width <= 0 || height <= 0)
        return preview;
    const Bitmap converted(FreeImage_ConvertTo32Bits(picture));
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
        // The products are taken in 64 bits so that large pictures cannot overflow them.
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
    const FREE_IMAGE_FORMAT format = formatOf(path);
    result.format = format;
    // The format found is kept in the result even when the picture is not loaded.
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return result;
    const platform::Result<FrameImage> image = loadFrameImage(path);
    if (!image.ok())
        return result;
    // loaded is set once the picture is decoded, so a failed stretch still reports its size with
    // an empty preview.
    result.loaded = true;
    result.width = image.value().width;
    result.height = image.value().height;
    result.preview = stretch(image.value().bitmap.get(), previewWidth, previewHeight);
    return result;
}

} // namespace tavrix::build

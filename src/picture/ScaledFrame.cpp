#include "picture/ScaledFrame.h"

#include "picture/FramePicture.h"

#include <FreeImage.h>

namespace tavrix::picture {

platform::Result<PreviewPixels> loadScaledFrame(const std::string& path, std::int32_t width,
                                                std::int32_t height) {
    // Decoded at the scale the build decodes it for this size: the same frame, and a large photo
    // costs no more than the frame needs.
    const platform::Result<FrameImage> image = loadFrameImage(path, NeededSize{width, height});
    if (!image.ok())
        return image.failure();
    const platform::Result<Bitmap> scaled = scaleFrame(image.value(), width, height, path);
    if (!scaled.ok())
        return scaled.failure();
    PreviewPixels frame;
    frame.width = width;
    frame.height = height;
    frame.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // FreeImage keeps the bottom row first.
        const BYTE* row = FreeImage_GetScanLine(scaled.value().get(), height - 1 - y);
        for (int x = 0; x < width; ++x, row += 4) {
            frame.pixels.push_back(
                std::uint32_t{row[FI_RGBA_ALPHA]} << 24 | std::uint32_t{row[FI_RGBA_RED]} << 16 |
                std::uint32_t{row[FI_RGBA_GREEN]} << 8 | std::uint32_t{row[FI_RGBA_BLUE]});
        }
    }
    return frame;
}

} // namespace tavrix::picture

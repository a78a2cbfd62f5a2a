#include "picture/ScaledFrame.h"

#include "picture/FramePicture.h"

namespace tavrix::picture {

platform::Result<PreviewPixels> loadScaledFrame(const std::string& path, std::int32_t width,
                                                std::int32_t height) {
    // Decoded at the scale the build decodes it for this size: the same frame, and a large photo
    // costs no more than the frame needs.
    const platform::Result<FrameImage> image = loadFrameImage(path, NeededSize{width, height});
    if (!image.ok())
        return image.failure();
    const platform::Result<compiler::Image> scaled = scaleFrame(image.value(), width, height, path);
    if (!scaled.ok())
        return scaled.failure();
    PreviewPixels frame;
    frame.width = width;
    frame.height = height;
    frame.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const std::vector<std::uint8_t>& rgba = scaled.value().rgba;
    for (std::size_t at = 0; at < rgba.size(); at += 4) {
        frame.pixels.push_back(std::uint32_t{rgba[at + 3]} << 24 | std::uint32_t{rgba[at]} << 16 |
                               std::uint32_t{rgba[at + 1]} << 8 | std::uint32_t{rgba[at + 2]});
    }
    return frame;
}

} // namespace tavrix::picture

#pragma once

#include "picture/PictureFormat.h"
#include "platform/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrix::picture {

// A picture stretched to a fixed size, one 0xAARRGGBB value per pixel, rows from the top.
struct PreviewPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// What is shown about one frame's picture file: its format and, when its header could be read,
// its upright size and a preview.
struct FrameInspection {
    int format = kUnknownFormat; // FreeImage's format number (FREE_IMAGE_FORMAT)
    bool loaded = false;         // the size is known
    bool tooLarge = false;       // known, but above the picture limit: it cannot be built
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::optional<platform::Failure> problem; // why the picture cannot be made into a spray
    PreviewPixels preview;                    // empty unless the picture was decoded
};

// Reads the picture's header: its format by content, else by name, and its upright size; a
// picture within the limit is then decoded, at no more than the preview needs, and stretched
// into previewWidth x previewHeight without keeping its proportions, each preview pixel taking
// the source pixel it falls on; alpha is ignored, as when the picture is drawn onto a window.
// Only regular files are opened: a pipe or device would block the caller, so it is named by its
// file name alone.
FrameInspection inspectFrame(const std::string& path, int previewWidth, int previewHeight);

} // namespace tavrix::picture

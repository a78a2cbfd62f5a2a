#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrix::build {

// FreeImage's number for a format it does not know (FIF_UNKNOWN).
inline constexpr int kUnknownFormat = -1;

// A picture stretched to a fixed size, one 0xAARRGGBB value per pixel, rows from the top.
struct PreviewPixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// What FreeImage makes of one frame's picture file: its format and, when it could load the
// picture, its size and a preview.
struct FrameInspection {
    int format = kUnknownFormat; // FreeImage's format number (FREE_IMAGE_FORMAT)
    bool loaded = false;
    int width = 0;
    int height = 0;
    PreviewPixels preview; // empty unless loaded
};

// Identifies the picture by its content, then by its name, and loads it when FreeImage reads
// that format. The whole picture is stretched into previewWidth x previewHeight without keeping
// its proportions, each preview pixel taking the source pixel it falls on; alpha is ignored, as
// when the picture is drawn onto a window. Only regular files are opened: a pipe or device would
// block the caller, so it is named by its file name alone and not loaded.
FrameInspection inspectFrame(const std::string& path, int previewWidth, int previewHeight);

} // namespace tavrix::build

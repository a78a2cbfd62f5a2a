#pragma once

#include "build/FreeImageBitmap.h"
#include "platform/Result.h"

#include <cstdint>
#include <string>

namespace tavrix::build {

using Bitmap = FreeImageBitmap;

// A picture loaded for one frame's pass, with its size in pixels.
struct FrameImage {
    Bitmap bitmap;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// Loads a picture in any format FreeImage reads, told by its content or else by its extension.
// Only a regular file is read (a pipe or a folder would stall the build); the failure names the
// path and says why.
platform::Result<FrameImage> loadFrameImage(const std::string& path);

// The picture at 32 bits per pixel, stretched bilinearly to exactly width x height: the frame as
// the build hands it to the compiler. The failure names `path`.
platform::Result<Bitmap> scaleFrame(const FrameImage& image, std::int32_t width,
                                    std::int32_t height, const std::string& path);

// Writes the picture scaled as scaleFrame does, as an
// uncompressed Targa file at `path`. The file appears only complete and replaces one of that
// name: the work tree's files are the program's own, and are not flushed to disk.
platform::Outcome writeFrameTarga(const FrameImage& image, std::int32_t width, std::int32_t height,
                                  const std::string& path);

} // namespace tavrix::build

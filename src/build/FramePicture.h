#pragma once

#include "build/FreeImageSeam.h"
#include "platform/Result.h"

#include <cstdint>
#include <string>

namespace tavrix::build {

// A picture decoded for one frame's pass, upright, with the size of its bitmap in pixels.
struct FrameImage {
    Bitmap bitmap;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The least size a decoded picture is needed at: a JPEG may be decoded at a half, a quarter or
// an eighth of its size when that still holds this many pixels in both directions, which keeps a
// camera's photo to a fraction of the memory. 0 x 0 asks for the whole picture.
struct NeededSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// Loads a picture in any format FreeImage reads, told by its content or else by its extension,
// turned upright as its EXIF orientation says. Its header is checked first: a picture above the
// picture limit is refused before anything is decoded. A BMP file FreeImage refuses is decoded by
// the fallback decoder. Only a regular file is read (a pipe or a folder would stall the build);
// the failure names the path and says why.
platform::Result<FrameImage> loadFrameImage(const std::string& path, NeededSize needed = {});

// A 32-bit copy of any picture FreeImage decodes, 16 bits a channel and floating point included;
// empty when it cannot be made.
Bitmap to32Bits(FIBITMAP* picture);

// The picture at 32 bits per pixel, stretched bilinearly to exactly width x height: the frame as
// the build hands it to the compiler. The failure names `path`.
platform::Result<Bitmap> scaleFrame(const FrameImage& image, std::int32_t width,
                                    std::int32_t height, const std::string& path);

// Writes the picture scaled as scaleFrame does, as an uncompressed Targa file at `path`. The
// file appears only complete and replaces one of that name.
platform::Outcome writeFrameTarga(const FrameImage& image, std::int32_t width, std::int32_t height,
                                  const std::string& path);

} // namespace tavrix::build

#pragma once

#include "compiler/Image.h"
#include "picture/PictureDecoder.h"
#include "platform/CancelToken.h"
#include "platform/Result.h"

#include <cstdint>
#include <string>

namespace tavrix::picture {

// A picture decoded for one frame's pass, upright, as 8-bit RGBA.
struct FrameImage {
    compiler::Image image;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// Loads a picture of a format Tavrix reads, told by its content, turned upright as its
// orientation says. Its header is checked first by our own code: a picture above the picture
// limit is refused before anything is decoded. A Targa picture is decoded here by our own
// reader; every other one apart, in the decoder program (decodeApart), so that a decoder's crash
// costs only this picture. Only a regular file is read (a pipe or a folder would stall the
// build); the failure names the path and says why.
platform::Result<FrameImage>
loadFrameImage(const std::string& path, NeededSize needed = {},
               const platform::CancelToken& cancel = platform::CancelToken::never());

// The picture stretched bilinearly to exactly width x height: the frame as the build hands it to
// the compiler, the same on every system. The failure names `path`.
platform::Result<compiler::Image> scaleFrame(const FrameImage& image, std::int32_t width,
                                             std::int32_t height, const std::string& path);

// Writes the picture scaled as scaleFrame does, as an uncompressed Targa file at `path`. The
// file appears only complete and replaces one of that name.
platform::Outcome writeFrameTarga(const FrameImage& image, std::int32_t width, std::int32_t height,
                                  const std::string& path);

} // namespace tavrix::picture

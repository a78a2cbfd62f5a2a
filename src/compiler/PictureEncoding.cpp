/*
 * Encodes an Image as the bytes of a PNG or Targa file, chosen by the path's lower-case extension.
 * Targa goes through encodeTarga. PNG goes through stb_image_write, which writes into memory
 * through a callback.
 */
#include "compiler/PictureEncoding.h"

#include "compiler/OutputPath.h"
#include "compiler/TargaEncoder.h"

#include <utility>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace tavrix::compiler {

namespace {

// The stb write callback appends each chunk it is handed to the byte vector passed as context.
void append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::byte>*>(context);
    const auto* first = static_cast<const std::byte*>(data);
    out->insert(out->end(), first, first + size);
}

} // namespace

platform::Result<std::vector<std::byte>> encodePictureFile(const Image& picture,
                                                           const std::string& path) {
    const std::string extension = lowerExtension(path);
    if (extension == "tga") {
        auto targa = encodeTarga(picture);
        if (!targa.ok())
            return platform::Failure{path, targa.failure().reason};
        return std::move(targa.value());
    }
    if (extension != "png")
        return platform::Failure{path, "pictures are written as .png or .tga files"};
    std::vector<std::byte> file;
    // Four channels with a row stride of width x 4 bytes match Image's top-down RGBA layout; stb
    // returns 0 when it fails.
    if (stbi_write_png_to_func(append, &file, picture.width, picture.height, 4, picture.rgba.data(),
                               picture.width * 4) == 0)
        return platform::Failure{path, "the picture cannot be encoded"};
    return file;
}

} // namespace tavrix::compiler

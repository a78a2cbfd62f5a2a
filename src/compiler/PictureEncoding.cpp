#include "compiler/PictureEncoding.h"

#include "compiler/OutputPath.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace tavrix::compiler {

namespace {

void append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::byte>*>(context);
    const auto* first = static_cast<const std::byte*>(data);
    out->insert(out->end(), first, first + size);
}

} // namespace

platform::Result<std::vector<std::byte>> encodePictureFile(const Image& picture,
                                                           const std::string& path) {
    const std::string extension = lowerExtension(path);
    std::vector<std::byte> file;
    int written = 0;
    if (extension == "png")
        written = stbi_write_png_to_func(append, &file, picture.width, picture.height, 4,
                                         picture.rgba.data(), picture.width * 4);
    else if (extension == "tga")
        written = stbi_write_tga_to_func(append, &file, picture.width, picture.height, 4,
                                         picture.rgba.data());
    else
        return platform::Failure{path, "pictures are written as .png or .tga files"};
    if (written == 0)
        return platform::Failure{path, "the picture cannot be encoded"};
    return file;
}

} // namespace tavrix::compiler

#include "compiler/PictureLimit.h"
#include "decoder/PictureDecoding.h"
#include "picture/DecoderReasons.h"

#include <climits>
#include <cstring>
#include <memory>

// Built here with only the PSD decoder and the picture limit compiled in, so that no other
// format's code is reachable from a file.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PSD
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 16384
#include <stb/stb_image.h>

static_assert(STBI_MAX_DIMENSIONS == tavrix::compiler::kPictureLimit.side);

namespace tavrix::decoder {

namespace {

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

} // namespace

platform::Result<compiler::Image> decodePsd(platform::Bytes data) {
    if (data.size() > static_cast<std::size_t>(INT_MAX))
        return picture::decoderFailure({}, config::lang::kDecoderUnreadable);
    int width = 0;
    int height = 0;
    int channels = 0;
    // The merged picture that Photoshop stores beside the layers, as every viewer shows it.
    const std::unique_ptr<stbi_uc, StbFree> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(data.data()),
                              static_cast<int>(data.size()), &width, &height, &channels, 4));
    if (!pixels || width < 1 || height < 1)
        return picture::decoderFailure({}, config::lang::kDecoderUnreadable);
    if (auto above = compiler::sizeAboveLimit(width, height, compiler::kPictureLimit))
        return platform::Failure{{}, *above};
    compiler::Image image(width, height);
    std::memcpy(image.rgba.data(), pixels.get(), image.rgba.size());
    return image;
}

} // namespace tavrix::decoder

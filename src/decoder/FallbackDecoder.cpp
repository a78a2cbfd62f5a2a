#include "decoder/FallbackDecoder.h"

#include "compiler/PictureLimit.h"
#include "config/ReaderTexts.h"
#include "picture/BmpHeader.h"

#include <climits>
#include <cstring>
#include <memory>

// Built here with only the decoder it is needed for and the picture limit compiled in, so that no
// other format's code is reachable from a file, and so that the sanitizers and the fuzzer see it.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_BMP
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

platform::Result<compiler::Image> decodeFallbackBmp(platform::Bytes data) {
    const platform::Result<picture::HeaderSize> check = picture::checkBmp(data);
    if (!check.ok())
        return check.failure();
    if (data.size() > static_cast<std::size_t>(INT_MAX))
        return config::keyedFailure({}, config::lang::kReaderBmpFileTooLarge,
                                    "the BMP picture is too large a file");
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::unique_ptr<stbi_uc, StbFree> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(data.data()),
                              static_cast<int>(data.size()), &width, &height, &channels, 4));
    if (!pixels)
        return config::keyedFailure({}, config::lang::kReaderBmpNotDecoded,
                                    "the BMP picture cannot be decoded");
    if (width != check.value().width || height != check.value().height)
        return config::keyedFailure({}, config::lang::kReaderBmpNotDecoded,
                                    "the BMP picture cannot be decoded");
    compiler::Image image(width, height);
    std::memcpy(image.rgba.data(), pixels.get(), image.rgba.size());
    return image;
}

} // namespace tavrix::decoder

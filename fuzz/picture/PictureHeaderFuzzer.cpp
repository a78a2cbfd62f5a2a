// Feeds arbitrary bytes to our readers that tell a picture's format and measure it before
// anything decodes it (every format Tavrix reads), and through the BMP check to the fallback
// decoder, as a picture's decode does when FreeImage refuses a BMP file.
#include "compiler/PictureLimit.h"
#include "decoder/FallbackDecoder.h"
#include "picture/BmpHeader.h"
#include "picture/HeaderSizes.h"
#include "picture/PictureFormat.h"

#include <FreeImage.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

namespace {

using tavrix::platform::Bytes;

void checkBmpAndFallback(Bytes bytes) {
    const auto header = tavrix::picture::readBmpHeader(bytes);
    const auto whole = tavrix::picture::checkBmp(bytes);
    if ((!header.ok() && header.failure().reason.empty()) ||
        (!whole.ok() && whole.failure().reason.empty()))
        std::abort();
    // The whole file's check takes nothing the header's refuses.
    if (whole.ok() && !header.ok())
        std::abort();
    const auto image = tavrix::decoder::decodeFallbackBmp(bytes);
    if (!image.ok()) {
        if (image.failure().reason.empty())
            std::abort();
        return;
    }
    // A decoded picture passed the check and has its size, within the limit.
    if (!whole.ok() || image.value().width != whole.value().width ||
        image.value().height != whole.value().height ||
        image.value().rgba.size() != std::size_t(image.value().width) * image.value().height * 4 ||
        tavrix::compiler::sizeAboveLimit(image.value().width, image.value().height,
                                         tavrix::compiler::kPictureLimit))
        std::abort();
}

// Every format our own readers measure, each given the same bytes.
void checkOwnHeaders(Bytes bytes) {
    const int told = tavrix::picture::pictureFormat(bytes, "fuzz.tga");
    if (told != tavrix::picture::kUnknownFormat && !tavrix::picture::isReadableFormat(told))
        std::abort();
    for (const int format : std::initializer_list<int>{
             FIF_PNG, FIF_JPEG, FIF_GIF, FIF_BMP, FIF_TARGA, FIF_TIFF, FIF_WEBP, FIF_PSD, FIF_ICO,
             FIF_PCX, tavrix::picture::kHeicFormat, tavrix::picture::kAvifFormat}) {
        const auto size = tavrix::picture::sizeFromOwnHeader(format, bytes);
        if (!size.ok() && size.failure().reason.empty())
            std::abort();
        if (size.ok() && (size.value().width < 0 || size.value().height < 0 ||
                          size.value().width > 0xFFFFFFFFll || size.value().height > 0xFFFFFFFFll))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes bytes(reinterpret_cast<const std::byte*>(data), size);
    checkBmpAndFallback(bytes);
    checkOwnHeaders(bytes);
    return 0;
}

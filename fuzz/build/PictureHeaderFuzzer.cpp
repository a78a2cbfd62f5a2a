// Feeds arbitrary bytes to our readers that measure a picture before anything decodes it (GIF,
// DDS, SGI, WBMP, XBM, IFF, MNG, JPEG 2000), and through the BMP check to the fallback decoder, as
// a picture's load does when FreeImage refuses a BMP file.
#include "build/BmpHeader.h"
#include "build/FallbackDecoder.h"
#include "build/HeaderSizes.h"
#include "compiler/PictureLimit.h"

#include <FreeImage.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using tavrix::platform::Bytes;

void checkBmpAndFallback(Bytes bytes) {
    const auto header = tavrix::build::readBmpHeader(bytes);
    const auto whole = tavrix::build::checkBmp(bytes);
    if ((!header.ok() && header.failure().reason.empty()) ||
        (!whole.ok() && whole.failure().reason.empty()))
        std::abort();
    // The whole file's check takes nothing the header's refuses.
    if (whole.ok() && !header.ok())
        std::abort();
    const auto image = tavrix::build::decodeFallbackBmp(bytes);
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
    for (const int format :
         {FIF_GIF, FIF_DDS, FIF_SGI, FIF_WBMP, FIF_XBM, FIF_LBM, FIF_MNG, FIF_J2K, FIF_JP2}) {
        const auto size = tavrix::build::sizeFromOwnHeader(format, bytes);
        if (!size || (!size->ok() && size->failure().reason.empty()))
            std::abort();
        if (size->ok() &&
            (size->value().width < 0 || size->value().height < 0 ||
             size->value().width > 0xFFFFFFFFll || size->value().height > 0xFFFFFFFFll))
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

#include "decoder/PictureDecoding.h"

#include "compiler/MipChain.h"
#include "compiler/PictureLimit.h"
#include "compiler/TargaLoader.h"
#include "decoder/FormatDecoding.h"
#include "picture/DecoderReasons.h"

#include <algorithm>
#include <utility>

namespace tavrix::decoder {

namespace {

// The reply names no file: Tavrix knows which it sent.
platform::Failure withoutFile(platform::Failure failure) {
    failure.file.clear();
    return failure;
}

// A phone's photo is decoded whole; halving it here while both sides keep what is needed spares
// the reply and the scaling after it most of its pixels. Each side keeps the larger need, as the
// file's rotation may have turned the picture against the sizes asked for.
compiler::Image reducedToNeeded(compiler::Image image, picture::NeededSize needed) {
    if (needed.width <= 0 || needed.height <= 0)
        return image;
    const int need = std::max(needed.width, needed.height);
    while (std::min(image.width, image.height) / 2 >= need)
        image = compiler::halveImage(image);
    return image;
}

} // namespace

platform::Result<compiler::Image> decodePicture(platform::Bytes data, const std::string& path,
                                                picture::NeededSize needed) {
    const picture::PictureHeader header = picture::pictureHeaderOf(data, path);
    if (header.problem)
        return withoutFile(*header.problem);
    // Targa pictures are decoded by our own bounds-checked reader on every system.
    platform::Result<compiler::Image> image =
        header.format == picture::kTargaFormat
            ? compiler::decodeTarga(data, path, compiler::kPictureLimit)
            : decodeFormat(data, header, needed);
    if (!image.ok())
        return withoutFile(image.failure());
    if (image.value().width < 1 || image.value().height < 1)
        return picture::decoderFailure({}, config::lang::kDecoderNoPixels);
    return reducedToNeeded(std::move(image.value()), needed);
}

void prepareDecoders() {
    prepareFormatDecoders();
}

} // namespace tavrix::decoder

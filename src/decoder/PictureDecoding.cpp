#include "decoder/PictureDecoding.h"

#include "build/DecoderReasons.h"
#include "build/PictureLibraries.h"
#include "compiler/PictureLimit.h"
#include "compiler/TargaLoader.h"

#include <FreeImage.h>
#include <libheif/heif.h>

namespace tavrix::decoder {

namespace {

// The reply names no file: Tavrix knows which it sent.
platform::Failure withoutFile(platform::Failure failure) {
    failure.file.clear();
    return failure;
}

} // namespace

platform::Result<compiler::Image> decodePicture(platform::Bytes data, const std::string& path,
                                                build::NeededSize needed) {
    const build::PictureHeader header = build::pictureHeaderOf(data, path);
    if (header.problem)
        return withoutFile(*header.problem);
    platform::Result<compiler::Image> image = [&]() -> platform::Result<compiler::Image> {
        switch (header.format) {
        case FIF_TARGA:
            return compiler::decodeTarga(data, path, compiler::kPictureLimit);
        case build::kHeicFormat:
        case build::kAvifFormat:
            return decodeHeif(data);
        default:
            return decodeWithFreeImage(data, header, needed);
        }
    }();
    if (!image.ok())
        return withoutFile(image.failure());
    if (image.value().width < 1 || image.value().height < 1)
        return build::decoderFailure({}, config::lang::kDecoderNoPixels);
    return image;
}

void prepareDecoders() {
    build::quietPictureLibraries();
    heif_init(nullptr);
}

} // namespace tavrix::decoder

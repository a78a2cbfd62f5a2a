#include "decoder/PictureDecoding.h"

#include "build/PictureLibraries.h"
#include "compiler/PictureLimit.h"
#include "compiler/TargaLoader.h"

#include <FreeImage.h>
#include <libheif/heif.h>

namespace tavrix::decoder {

platform::Result<compiler::Image> decodePicture(platform::Bytes data, const std::string& path,
                                                build::NeededSize needed) {
    const build::PictureHeader header = build::pictureHeaderOf(data, path);
    if (header.problem)
        return platform::Failure{{}, header.problem->reason};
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
        return platform::Failure{{}, image.failure().reason};
    if (image.value().width < 1 || image.value().height < 1)
        return platform::Failure{{}, "the picture has no pixels"};
    return image;
}

void prepareDecoders() {
    build::quietPictureLibraries();
    heif_init(nullptr);
}

} // namespace tavrix::decoder

/*
 * Turns a frame's picture file into an upright RGBA image and then into the exact size the build
 * uses. loadFrameImage checks the header first, then decodes Targa here and every other format
 * through decodeApart; scaleFrame checks the target size before scaling bilinearly, and
 * writeFrameTarga chains scaling, Targa encoding and an atomic write, stopping at the first
 * failure.
 */
#include "picture/FramePicture.h"

#include "compiler/ImageScaling.h"
#include "compiler/PictureLimit.h"
#include "compiler/TargaEncoder.h"
#include "compiler/TargaLoader.h"
#include "config/ReaderTexts.h"
#include "picture/PictureHeader.h"
#include "platform/FileReading.h"
#include "platform/FileWriting.h"

#include <utility>

namespace tavrix::picture {

namespace {

// The sides are read before the move, since image is moved from afterwards.
FrameImage frameOf(compiler::Image image) {
    FrameImage frame;
    frame.width = image.width;
    frame.height = image.height;
    frame.image = std::move(image);
    return frame;
}

} // namespace

platform::Result<FrameImage> loadFrameImage(const std::string& path, NeededSize needed,
                                            const platform::CancelToken& cancel) {
    const PictureHeader header = readPictureHeader(path);
    // Any header problem, a picture above the limit among them, returns here before a byte of
    // pixels is decoded.
    if (header.problem)
        return *header.problem;
    platform::Result<compiler::Image> image = [&]() -> platform::Result<compiler::Image> {
        // Targa pictures are decoded by our own bounds-checked reader, on every system.
        if (header.format == kTargaFormat) {
            const auto bytes = platform::readWholeFile(path);
            if (!bytes.ok())
                return bytes.failure();
            // The limit is passed again so the decoder itself refuses an oversized picture.
            return compiler::decodeTarga(bytes.value(), path, compiler::kPictureLimit);
        }
        // needed and cancel reach only the decoder program; the Targa path does not use them.
        return decodeApart(path, needed, cancel);
    }();
    if (!image.ok())
        return image.failure();
    return frameOf(std::move(image.value()));
}

platform::Result<compiler::Image> scaleFrame(const FrameImage& image, std::int32_t width,
                                             std::int32_t height, const std::string& path) {
    // Zero or negative sides are refused first; the limit check then bounds width x height before
    // any allocation.
    if (width < 1 || height < 1)
        return config::keyedFailure(path, config::lang::kReaderNoSpraySize,
                                    "the picture's size cannot be made into a spray");
    if (compiler::sizeAboveLimit(width, height, compiler::kPictureLimit))
        return config::keyedFailure(path, config::lang::kReaderNotScaled,
                                    "the picture cannot be scaled to %1 x %2",
                                    {std::to_string(width), std::to_string(height)});
    return compiler::scaleBilinear(image.image, width, height);
}

platform::Outcome writeFrameTarga(const FrameImage& image, std::int32_t width, std::int32_t height,
                                  const std::string& path) {
    const platform::Result<compiler::Image> scaled = scaleFrame(image, width, height, path);
    if (!scaled.ok())
        return scaled.failure();
    const auto targa = compiler::encodeTarga(scaled.value());
    if (!targa.ok())
        return config::keyedFailure(path, config::lang::kReaderTargaNotEncoded,
                                    "the Targa picture cannot be encoded");
    // Replace lets a frame overwrite an earlier file of the same name.
    return platform::writeFileAtomically(path, targa.value(), platform::ExistingFile::Replace);
}

} // namespace tavrix::picture

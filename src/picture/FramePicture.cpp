#include "picture/FramePicture.h"

#include "compiler/TargaLoader.h"
#include "config/ReaderTexts.h"
#include "picture/PictureFile.h"
#include "picture/PictureHeader.h"
#include "platform/FileReading.h"
#include "platform/FileWriting.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tavrix::picture {

namespace {

constexpr const char* kUnreadable = "the picture cannot be read";

platform::Result<FrameImage> frameOf(const compiler::Image& image, const std::string& path) {
    FrameImage frame;
    frame.bitmap = toBitmap(image);
    if (!frame.bitmap)
        return config::keyedFailure(path, config::lang::kDecoderUnreadable, kUnreadable);
    frame.width = image.width;
    frame.height = image.height;
    return frame;
}

// Targa pictures are decoded by our own bounds-checked reader: the image library's Targa reader
// corrupts memory on some broken files.
platform::Result<FrameImage> loadTargaFrame(platform::Bytes data, const std::string& path) {
    const auto image = compiler::decodeTarga(data, path, compiler::kPictureLimit);
    if (!image.ok())
        return image.failure();
    return frameOf(image.value(), path);
}

} // namespace

Bitmap to32Bits(FIBITMAP* picture) {
    // Grey of 16 bits and floating-point pictures come in types the conversion does not take;
    // 16-bit colour it takes, alpha and all.
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(picture);
    if (type == FIT_BITMAP || type == FIT_RGB16 || type == FIT_RGBA16)
        return Bitmap(FreeImage_ConvertTo32Bits(picture));
    const Bitmap standard(FreeImage_ConvertToStandardType(picture, TRUE));
    return Bitmap(standard ? FreeImage_ConvertTo32Bits(standard.get()) : nullptr);
}

platform::Result<FrameImage> loadFrameImage(const std::string& path, NeededSize needed,
                                            const platform::CancelToken& cancel) {
    const PictureHeader header = readPictureHeader(path);
    if (header.problem)
        return *header.problem;
    if (header.format == FIF_TARGA) {
        const auto bytes = platform::readWholeFile(path);
        if (!bytes.ok())
            return bytes.failure();
        return loadTargaFrame(bytes.value(), path);
    }
    const platform::Result<compiler::Image> image = decodeApart(path, needed, cancel);
    if (!image.ok())
        return image.failure();
    return frameOf(image.value(), path);
}

platform::Result<Bitmap> scaleFrame(const FrameImage& image, std::int32_t width,
                                    std::int32_t height, const std::string& path) {
    if (width < 1 || height < 1)
        return config::keyedFailure(path, config::lang::kReaderNoSpraySize,
                                    "the picture's size cannot be made into a spray");
    const Bitmap converted = to32Bits(image.bitmap.get());
    if (!converted)
        return config::keyedFailure(path, config::lang::kDecoderNotConverted,
                                    "the picture cannot be converted to 32 bits per pixel");
    Bitmap scaled(FreeImage_Rescale(converted.get(), width, height, FILTER_BILINEAR));
    if (!scaled)
        return config::keyedFailure(path, config::lang::kReaderNotScaled,
                                    "the picture cannot be scaled to %1 x %2",
                                    {std::to_string(width), std::to_string(height)});
    return scaled;
}

platform::Outcome writeFrameTarga(const FrameImage& image, std::int32_t width, std::int32_t height,
                                  const std::string& path) {
    const platform::Result<Bitmap> scaled = scaleFrame(image, width, height, path);
    if (!scaled.ok())
        return scaled.failure();
    const BitmapMemory memory(FreeImage_OpenMemory());
    BYTE* data = nullptr;
    DWORD size = 0;
    if (!memory ||
        !FreeImage_SaveToMemory(FIF_TARGA, scaled.value().get(), memory.get(), TARGA_DEFAULT) ||
        !FreeImage_AcquireMemory(memory.get(), &data, &size))
        return config::keyedFailure(path, config::lang::kReaderTargaNotEncoded,
                                    "the Targa picture cannot be encoded");
    const auto* first = reinterpret_cast<const std::byte*>(data);
    return platform::writeFileAtomically(path, std::span<const std::byte>(first, size),
                                         platform::ExistingFile::Replace);
}

} // namespace tavrix::picture

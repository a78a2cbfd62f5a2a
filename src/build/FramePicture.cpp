/*
 * Decodes a frame's picture file into a FreeImage bitmap, then scales it and writes it as a Targa
 * for the compiler. loadFrameImage reads the whole file, identifies its format from the bytes or
 * else from the name, and hands Targa files to the program's own checked decoder and every other
 * readable format to FreeImage. scaleFrame converts to 32 bits and stretches bilinearly to the
 * exact sides; writeFrameTarga encodes that result in memory and writes it over any file of that
 * name.
 */
#include "build/FramePicture.h"

#include "build/PictureFile.h"
#include "compiler/TargaCheck.h"
#include "compiler/TargaDecoder.h"
#include "platform/FileReading.h"
#include "platform/FileWriting.h"

#include <FreeImage.h>

#include <cstddef>
#include <vector>

namespace tavrix::build {

namespace {

using Memory = FreeImageMemory;

// Targa pictures are decoded by our own bounds-checked reader: the image library's Targa reader
// corrupts memory on some broken files. A run-length file can claim far more pixels than it
// holds, so the size is capped before anything is allocated.
constexpr std::uint64_t kLargestTargaPixels = std::uint64_t{1} << 28;

// The header check comes first so that the pixel cap is applied before decodeCheckedTarga
// allocates anything; the decoded pixels are then made into a FreeImage bitmap.
platform::Result<FrameImage> loadTargaFrame(platform::Bytes data, const std::string& path) {
    const auto check = compiler::checkTarga(data);
    if (!check.ok())
        return platform::Failure{path, check.failure().reason};
    // Both sides are widened to 64 bits so their product cannot overflow: 16384 x 16384 is exactly
    // 2^28 and passes, while 16385 x 16384 is refused.
    if (std::uint64_t(check.value().width) * std::uint64_t(check.value().height) >
        kLargestTargaPixels)
        return platform::Failure{path, "the picture is too large"};
    const std::optional<compiler::Image> image = compiler::decodeCheckedTarga(data);
    if (!image)
        return platform::Failure{path, "the picture cannot be read"};
    FrameImage frame;
    frame.bitmap = toBitmap(*image);
    if (!frame.bitmap)
        return platform::Failure{path, "the picture cannot be read"};
    frame.width = image->width;
    frame.height = image->height;
    return frame;
}

// The content decides; a file FreeImage cannot identify is tried as its extension says.
FREE_IMAGE_FORMAT readableFormat(FIMEMORY* memory, const std::string& path) {
    // An identified but unreadable format comes back as FIF_UNKNOWN, so the caller has one case to
    // refuse.
    FREE_IMAGE_FORMAT format = FreeImage_GetFileTypeFromMemory(memory, 0);
    if (format == FIF_UNKNOWN)
        format = FreeImage_GetFIFFromFilename(path.c_str());
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return FIF_UNKNOWN;
    return format;
}

} // namespace

platform::Result<FrameImage> loadFrameImage(const std::string& path) {
    auto bytes = platform::readWholeFile(path);
    if (!bytes.ok())
        return bytes.failure();
    std::vector<std::byte>& data = bytes.value();
    // FreeImage only reads from the buffer, but takes it as writable.
    const Memory memory(FreeImage_OpenMemory(reinterpret_cast<BYTE*>(data.data()),
                                             static_cast<DWORD>(data.size())));
    if (!memory)
        return platform::Failure{path, "the picture cannot be read"};
    const FREE_IMAGE_FORMAT format = readableFormat(memory.get(), path);
    if (format == FIF_UNKNOWN)
        return platform::Failure{path, "the picture's format is not known"};
    if (format == FIF_TARGA)
        return loadTargaFrame(data, path);
    FrameImage image;
    image.bitmap.reset(FreeImage_LoadFromMemory(format, memory.get(), 0));
    if (!image.bitmap)
        return platform::Failure{path, "the picture cannot be read"};
    image.width = static_cast<std::int32_t>(FreeImage_GetWidth(image.bitmap.get()));
    image.height = static_cast<std::int32_t>(FreeImage_GetHeight(image.bitmap.get()));
    // A bitmap with a zero side is refused here so that later scaling never sees it.
    if (image.width < 1 || image.height < 1)
        return platform::Failure{path, "the picture has no pixels"};
    return image;
}

platform::Result<Bitmap> scaleFrame(const FrameImage& image, std::int32_t width,
                                    std::int32_t height, const std::string& path) {
    // Sides below 1 are refused before any conversion is attempted.
    if (width < 1 || height < 1)
        return platform::Failure{path, "the picture's size cannot be made into a spray"};
    const Bitmap converted(FreeImage_ConvertTo32Bits(image.bitmap.get()));
    if (!converted)
        return platform::Failure{path, "the picture cannot be converted to 32 bits per pixel"};
    // The 32-bit copy is only an intermediate and is released on return; the caller owns the
    // scaled bitmap.
    Bitmap scaled(FreeImage_Rescale(converted.get(), width, height, FILTER_BILINEAR));
    if (!scaled)
        return platform::Failure{path, "the picture cannot be scaled to " + std::to_string(width) +
                                           " x " + std::to_string(height)};
    return scaled;
}

platform::Outcome writeFrameTarga(const FrameImage& image, std::int32_t width, std::int32_t height,
                                  const std::string& path) {
    const platform::Result<Bitmap> scaled = scaleFrame(image, width, height, path);
    if (!scaled.ok())
        return scaled.failure();
    // With no arguments FreeImage opens its own growable buffer; AcquireMemory points into it, and
    // the pointer stays valid only while `memory` lives, which covers the write below.
    const Memory memory(FreeImage_OpenMemory());
    BYTE* data = nullptr;
    DWORD size = 0;
    if (!memory ||
        !FreeImage_SaveToMemory(FIF_TARGA, scaled.value().get(), memory.get(), TARGA_DEFAULT) ||
        !FreeImage_AcquireMemory(memory.get(), &data, &size))
        return platform::Failure{path, "the Targa picture cannot be encoded"};
    const auto* first = reinterpret_cast<const std::byte*>(data);
    return platform::writeFileAtomically(path, std::span<const std::byte>(first, size),
                                         platform::ExistingFile::Replace);
}

} // namespace tavrix::build

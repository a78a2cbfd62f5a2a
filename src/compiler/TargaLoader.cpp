#include "compiler/TargaLoader.h"

#include "compiler/FreeImageBitmap.h"
#include "compiler/TargaCheck.h"
#include "compiler/TextureLimits.h"
#include "platform/FileReading.h"

namespace tavrix::compiler {

namespace {

FreeImageBitmap decode(std::span<const std::byte> bytes) {
    // FreeImage only reads a memory stream that it loads from; its interface is not const.
    const FreeImageMemory memory(
        FreeImage_OpenMemory(const_cast<BYTE*>(reinterpret_cast<const BYTE*>(bytes.data())),
                             static_cast<DWORD>(bytes.size())));
    if (!memory)
        return nullptr;
    const FreeImageBitmap loaded(FreeImage_LoadFromMemory(FIF_TARGA, memory.get(), 0));
    if (!loaded)
        return nullptr;
    return FreeImageBitmap(FreeImage_ConvertTo32Bits(loaded.get()));
}

// FreeImage keeps the bottom row in scan line 0 whatever the file's origin.
Image toImage(FIBITMAP* bitmap) {
    Image image(static_cast<int>(FreeImage_GetWidth(bitmap)),
                static_cast<int>(FreeImage_GetHeight(bitmap)));
    for (int y = 0; y < image.height; ++y) {
        const BYTE* row = FreeImage_GetScanLine(bitmap, image.height - 1 - y);
        for (int x = 0; x < image.width; ++x) {
            const BYTE* source = row + 4 * x;
            std::uint8_t* target = image.pixel(x, y);
            target[0] = source[FI_RGBA_RED];
            target[1] = source[FI_RGBA_GREEN];
            target[2] = source[FI_RGBA_BLUE];
            target[3] = source[FI_RGBA_ALPHA];
        }
    }
    return image;
}

} // namespace

platform::Result<Image> loadTarga(const std::string& path) {
    const auto bytes = platform::readWholeFile(path, kLargestTargaBytes);
    if (!bytes.ok())
        return bytes.failure();
    return decodeTarga(bytes.value(), path);
}

platform::Result<Image> decodeTarga(std::span<const std::byte> bytes, const std::string& path) {
    const TargaCheck check = checkTarga(bytes);
    if (!check.info)
        return platform::Failure{path, check.reason};
    if (check.info->width > kLargestSide || check.info->height > kLargestSide) {
        return platform::Failure{path, "the picture is " + std::to_string(check.info->width) +
                                           " x " + std::to_string(check.info->height) +
                                           " pixels; sides above " + std::to_string(kLargestSide) +
                                           " are not supported"};
    }
    const FreeImageBitmap bitmap = decode(bytes);
    if (!bitmap)
        return platform::Failure{path, "the Targa picture cannot be decoded"};
    if (FreeImage_GetWidth(bitmap.get()) != static_cast<unsigned>(check.info->width) ||
        FreeImage_GetHeight(bitmap.get()) != static_cast<unsigned>(check.info->height))
        return platform::Failure{path,
                                 "the Targa picture decodes to a size other than its header's"};
    return toImage(bitmap.get());
}

} // namespace tavrix::compiler

#include "compiler/TargaLoader.h"

#include "compiler/TargaCheck.h"
#include "compiler/TextureLimits.h"
#include "platform/FileReading.h"

#include <FreeImage.h>

#include <memory>

namespace tavrix::compiler {

namespace {

struct BitmapDeleter {
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

struct MemoryDeleter {
    void operator()(FIMEMORY* memory) const { FreeImage_CloseMemory(memory); }
};

Bitmap decode(std::vector<std::byte>& bytes) {
    const std::unique_ptr<FIMEMORY, MemoryDeleter> memory(FreeImage_OpenMemory(
        reinterpret_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size())));
    if (!memory)
        return nullptr;
    const Bitmap loaded(FreeImage_LoadFromMemory(FIF_TARGA, memory.get(), 0));
    if (!loaded)
        return nullptr;
    return Bitmap(FreeImage_ConvertTo32Bits(loaded.get()));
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
    auto bytes = platform::readWholeFile(path, kLargestTargaBytes);
    if (!bytes.ok())
        return bytes.failure();
    const TargaCheck check = checkTarga(bytes.value());
    if (!check.info)
        return platform::Failure{path, check.reason};
    if (check.info->width > kLargestSide || check.info->height > kLargestSide) {
        return platform::Failure{path, "the picture is " + std::to_string(check.info->width) +
                                           " x " + std::to_string(check.info->height) +
                                           " pixels; sides above " + std::to_string(kLargestSide) +
                                           " are not supported"};
    }
    const Bitmap bitmap = decode(bytes.value());
    if (!bitmap)
        return platform::Failure{path, "the Targa picture cannot be decoded"};
    if (FreeImage_GetWidth(bitmap.get()) != static_cast<unsigned>(check.info->width) ||
        FreeImage_GetHeight(bitmap.get()) != static_cast<unsigned>(check.info->height))
        return platform::Failure{path,
                                 "the Targa picture decodes to a size other than its header's"};
    return toImage(bitmap.get());
}

} // namespace tavrix::compiler

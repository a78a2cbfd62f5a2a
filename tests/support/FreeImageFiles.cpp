/*
 * Turns a compiler::Image into a FreeImage bitmap and encodes it into file bytes for tests.
 * encodePicture picks the format from the path's extension, builds the bitmap with toBitmap, saves
 * it into a FreeImage memory stream and copies the stream's bytes out; each failure returns a
 * keyed failure that names the path.
 */
#include "FreeImageFiles.h"

#include "config/ReaderTexts.h"
#include "decoder/FreeImageBitmap.h"

#include <FreeImage.h>

namespace tavrix::testing {

// FreeImage keeps the bottom row in scan line 0.

decoder::FreeImageBitmap toBitmap(const compiler::Image& picture) {
    decoder::FreeImageBitmap bitmap(FreeImage_Allocate(picture.width, picture.height, 32));
    if (!bitmap)
        return nullptr;
    for (int y = 0; y < picture.height; ++y) {
        BYTE* row = FreeImage_GetScanLine(bitmap.get(), picture.height - 1 - y);
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* source = picture.pixel(x, y);
            // The FI_RGBA_ offsets put the source's four bytes, taken as red, green, blue and
            // alpha, where FreeImage's byte order expects them.
            row[4 * x + FI_RGBA_RED] = source[0];
            row[4 * x + FI_RGBA_GREEN] = source[1];
            row[4 * x + FI_RGBA_BLUE] = source[2];
            row[4 * x + FI_RGBA_ALPHA] = source[3];
        }
    }
    return bitmap;
}

platform::Result<std::vector<std::byte>> encodePicture(const compiler::Image& picture,
                                                       const std::string& path) {
    const FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(path.c_str());
    // The format must be writable and take 32 bits per pixel, because toBitmap always makes a
    // 32-bit bitmap.
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsWriting(format) ||
        !FreeImage_FIFSupportsExportBPP(format, 32))
        return config::keyedFailure(path, config::lang::kReaderNoFormatForExtension,
                                    "no 32-bit picture format is known for this extension");
    const auto bitmap = toBitmap(picture);
    const decoder::FreeImageMemory memory(FreeImage_OpenMemory(nullptr, 0));
    if (!bitmap || !memory || !FreeImage_SaveToMemory(format, bitmap.get(), memory.get(), 0))
        return config::keyedFailure(path, config::lang::kReaderNotEncoded,
                                    "the picture cannot be encoded");
    BYTE* data = nullptr;
    DWORD size = 0;
    if (!FreeImage_AcquireMemory(memory.get(), &data, &size))
        return config::keyedFailure(path, config::lang::kReaderNotEncoded,
                                    "the picture cannot be encoded");
    // The bytes belong to the memory stream, which is freed when `memory` goes out of scope, so
    // they are copied into the vector here.
    const auto* first = reinterpret_cast<const std::byte*>(data);
    return std::vector<std::byte>(first, first + size);
}

} // namespace tavrix::testing

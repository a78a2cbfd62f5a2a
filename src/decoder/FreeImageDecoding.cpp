#include "decoder/FallbackDecoder.h"
#include "decoder/FreeImageBitmap.h"
#include "decoder/PictureDecoding.h"
#include "picture/DecoderReasons.h"
#include "picture/PictureFormat.h"

#include <FreeImage.h>

#include <algorithm>

namespace tavrix::decoder {

namespace {

// The picture library's format numbers are FreeImage's.
static_assert(picture::kBmpFormat == FIF_BMP && picture::kIcoFormat == FIF_ICO &&
              picture::kJpegFormat == FIF_JPEG && picture::kPcxFormat == FIF_PCX &&
              picture::kPngFormat == FIF_PNG && picture::kTargaFormat == FIF_TARGA &&
              picture::kTiffFormat == FIF_TIFF && picture::kPsdFormat == FIF_PSD &&
              picture::kGifFormat == FIF_GIF && picture::kWebpFormat == FIF_WEBP);

// A 32-bit copy of any picture FreeImage decodes, 16 bits a channel and floating point included;
// empty when it cannot be made.
Bitmap to32Bits(FIBITMAP* picture) {
    // Grey of 16 bits and floating-point pictures come in types the conversion does not take;
    // 16-bit colour it takes, alpha and all.
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(picture);
    if (type == FIT_BITMAP || type == FIT_RGB16 || type == FIT_RGBA16)
        return Bitmap(FreeImage_ConvertTo32Bits(picture));
    const Bitmap standard(FreeImage_ConvertToStandardType(picture, TRUE));
    return Bitmap(standard ? FreeImage_ConvertTo32Bits(standard.get()) : nullptr);
}

// FreeImage's read-only view of bytes in memory (empty when FreeImage cannot hold them); FreeImage
// takes the buffer as writable but only reads it while loading.
BitmapMemory openMemory(platform::Bytes bytes) {
    if (bytes.size() > 0xFFFFFFFFu)
        return nullptr;
    auto* first = const_cast<BYTE*>(reinterpret_cast<const BYTE*>(bytes.data()));
    return BitmapMemory(FreeImage_OpenMemory(first, static_cast<DWORD>(bytes.size())));
}

// libjpeg decodes at 1/2, 1/4 or 1/8 of the size; FreeImage takes the smallest of those whose
// longer side still has the number of pixels given in the flags' upper half. Asking for the longer
// side scaled as the needier direction needs keeps both directions at or above `needed`.
int jpegFlags(const picture::PictureHeader& header, picture::NeededSize needed) {
    int flags = JPEG_EXIFROTATE;
    if (needed.width <= 0 || needed.height <= 0)
        return flags;
    const std::int64_t longer = std::max(header.width, header.height);
    const auto scaled = [longer](std::int64_t need, std::int64_t side) {
        return (longer * need + side - 1) / side;
    };
    const std::int64_t request =
        std::max(scaled(needed.width, header.width), scaled(needed.height, header.height));
    if (request < longer)
        flags |= static_cast<int>(request) << 16;
    return flags;
}

// The 32-bit bitmap's pixels as RGBA from the top row (FreeImage keeps the bottom row first).
platform::Result<compiler::Image> imageOf(FIBITMAP* bitmap) {
    const auto width = static_cast<int>(FreeImage_GetWidth(bitmap));
    const auto height = static_cast<int>(FreeImage_GetHeight(bitmap));
    if (width < 1 || height < 1)
        return picture::decoderFailure({}, config::lang::kDecoderNoPixels);
    compiler::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const BYTE* row = FreeImage_GetScanLine(bitmap, height - 1 - y);
        std::uint8_t* out = image.pixel(0, y);
        for (int x = 0; x < width; ++x, row += 4, out += 4) {
            out[0] = row[FI_RGBA_RED];
            out[1] = row[FI_RGBA_GREEN];
            out[2] = row[FI_RGBA_BLUE];
            out[3] = row[FI_RGBA_ALPHA];
        }
    }
    return image;
}

} // namespace

platform::Result<compiler::Image> decodeWithFreeImage(platform::Bytes data,
                                                      const picture::PictureHeader& header,
                                                      picture::NeededSize needed) {
    const auto format = static_cast<FREE_IMAGE_FORMAT>(header.format);
    Bitmap picture;
    if (const BitmapMemory memory = openMemory(data)) {
        const int flags = format == FIF_JPEG ? jpegFlags(header, needed) : 0;
        picture.reset(FreeImage_LoadFromMemory(format, memory.get(), flags));
    }
    // FreeImage reads only the oldest BMP headers; stb_image the newer ones.
    if (!picture && format == FIF_BMP)
        return decodeFallbackBmp(data);
    if (!picture)
        return picture::decoderFailure({}, config::lang::kDecoderUnreadable);
    Bitmap converted = to32Bits(picture.get());
    picture.reset();
    if (!converted)
        return picture::decoderFailure({}, config::lang::kDecoderNotConverted);
    return imageOf(converted.get());
}

} // namespace tavrix::decoder

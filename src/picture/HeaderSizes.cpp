// Where each format keeps the size of its picture (offsets in bytes; BE: big-endian, LE:
// little-endian):
//
//   GIF       "GIF87a"/"GIF89a", screen width and height LE u16 (6, 8), flags (10: bit 7 a global
//             colour table of 3 x 2^(n+1) bytes after 13, n in bits 0-2); then blocks: 0x21 label
//             sub-blocks (a length byte, that many bytes, up to a length 0), or 0x2C image: left,
//             top, width, height LE u16, ...; FreeImage decodes the first image
#include "picture/HeaderSizes.h"

#include "compiler/TargaCheck.h"
#include "config/ReaderTexts.h"
#include "picture/BmpHeader.h"
#include "picture/HeifHeader.h"
#include "picture/PictureFormat.h"
#include "picture/PictureSizes.h"
#include "platform/GifBlocks.h"

#include <string_view>

namespace tavrix::picture {

namespace {

using platform::ByteReader;
using platform::Failure;
using Size = platform::Result<HeaderSize>;

Size gifSize(const ByteReader& reader) {
    if (!(reader.matches(0, "GIF87a") || reader.matches(0, "GIF89a")) || !reader.contains(0, 13))
        return config::keyedFailure({}, config::lang::kReaderNotAPicture, "not a %1 picture",
                                    {"GIF"});
    const std::uint8_t flags = *reader.u8(10);
    std::uint64_t offset = 13 + platform::gifColourTableBytes(flags);
    for (;;) {
        const auto block = reader.u8(offset);
        if (!block)
            return config::keyedFailure({}, config::lang::kReaderGifEndsEarly,
                                        "the GIF picture ends before its first image");
        if (*block == 0x2C) {
            const auto width = reader.u16(offset + 5);
            const auto height = reader.u16(offset + 7);
            if (!width || !height)
                return config::keyedFailure({}, config::lang::kReaderGifEndsEarly,
                                            "the GIF picture ends before its first image");
            return HeaderSize{*width, *height};
        }
        if (*block != 0x21)
            return config::keyedFailure({}, config::lang::kReaderGifNoImage,
                                        "the GIF picture holds no image");
        const auto next = platform::skipGifSubBlocks(reader, offset + 2);
        if (!next)
            return config::keyedFailure({}, config::lang::kReaderGifEndsEarly,
                                        "the GIF picture ends before its first image");
        offset = *next;
    }
}

} // namespace

platform::Result<HeaderSize> sizeFromOwnHeader(int format, platform::Bytes data) {
    switch (format) {
    case kGifFormat:
        return gifSize(ByteReader(data));
    case kBmpFormat:
        return readBmpHeader(data);
    case kTargaFormat: {
        const platform::Result<compiler::TargaInfo> check = compiler::checkTargaHeader(data);
        if (!check.ok())
            return check.failure();
        return HeaderSize{check.value().width, check.value().height};
    }
    case kPngFormat:
        return pngSize(data);
    case kJpegFormat:
        return jpegSize(data);
    case kTiffFormat:
        return tiffSize(data);
    case kWebpFormat:
        return webpSize(data);
    case kPsdFormat:
        return psdSize(data);
    case kIcoFormat:
        return icoSize(data);
    case kPcxFormat:
        return pcxSize(data);
    case kHeicFormat:
    case kAvifFormat:
        return heifSize(data);
    default:
        return config::keyedFailure({}, config::lang::kDecoderUnknownFormat,
                                    "the picture's format is not known");
    }
}

platform::Result<HeaderSize> gifPictureSize(platform::Bytes data) {
    return gifSize(ByteReader(data));
}

} // namespace tavrix::picture

// Signatures at the start of each format Tavrix reads (BE: big-endian):
//
//   PNG   89 "PNG" 0D 0A 1A 0A
//   JPEG  FF D8 FF
//   GIF   "GIF87a" or "GIF89a"
//   BMP   "BM"
//   TIFF  "II" 2A 00 or "MM" 00 2A
//   WebP  "RIFF", size, "WEBP"
//   PSD   "8BPS", version BE u16 1 (PSD) or 2 (PSB)
//   ICO   00 00 01 00, a count of at least one image
//   PCX   0A, version 0, 2, 3, 4 or 5, encoding 1, 1, 2, 4 or 8 bits a plane
//   HEIF  a "ftyp" box (size BE u32, "ftyp", major brand, minor version, compatible brands): a
//         brand avif/avis makes it AVIF, heic/heix/heim/heis/hevc/hevx HEIC
//   Targa no signature: the extension .tga (or .targa, .icb, .vda, .vst) and a header that checks
#include "picture/PictureFormat.h"

#include "compiler/TargaCheck.h"
#include "platform/Paths.h"

#include <array>
#include <string_view>

namespace tavrix::picture {

namespace {

using platform::ByteReader;

bool isPcx(const ByteReader& reader) {
    const auto version = reader.u8(1);
    const auto encoding = reader.u8(2);
    const auto bits = reader.u8(3);
    if (reader.u8(0) != 0x0A || !version || !encoding || !bits)
        return false;
    const bool knownVersion = *version == 0 || (*version >= 2 && *version <= 5);
    const bool knownBits = *bits == 1 || *bits == 2 || *bits == 4 || *bits == 8;
    return knownVersion && *encoding == 1 && knownBits;
}

bool isTargaName(const std::string& path) {
    const std::string_view name = platform::afterLastSeparator(path);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return false;
    const std::string_view extension = name.substr(dot + 1);
    for (const std::string_view known : {"tga", "targa", "icb", "vda", "vst"}) {
        if (platform::equalsIgnoringCase(extension, known))
            return true;
    }
    return false;
}

constexpr std::array<std::string_view, 2> kAvifBrands{"avif", "avis"};
constexpr std::array<std::string_view, 6> kHeicBrands{"heic", "heix", "heim",
                                                      "heis", "hevc", "hevx"};

bool hasBrand(const ByteReader& reader, std::uint64_t end, std::span<const std::string_view> set) {
    // The major brand at 8, the compatible ones from 16; the minor version between is no brand.
    for (std::uint64_t offset = 8; offset + 4 <= end; offset += offset == 8 ? 8 : 4) {
        for (const std::string_view brand : set) {
            if (reader.matches(offset, brand))
                return true;
        }
    }
    return false;
}

int heifFormat(const ByteReader& reader) {
    const auto size = reader.u32be(0);
    if (!size || !reader.matches(4, "ftyp") || *size < 16)
        return kUnknownFormat;
    const std::uint64_t end = std::min<std::uint64_t>(*size, reader.size());
    if (hasBrand(reader, end, kAvifBrands))
        return kAvifFormat;
    if (hasBrand(reader, end, kHeicBrands))
        return kHeicFormat;
    return kUnknownFormat;
}

int signedFormat(const ByteReader& reader) {
    if (reader.matches(0, "\x89PNG\r\n\x1A\n"))
        return kPngFormat;
    if (reader.u8(0) == 0xFF && reader.u8(1) == 0xD8 && reader.u8(2) == 0xFF)
        return kJpegFormat;
    if (reader.matches(0, "GIF87a") || reader.matches(0, "GIF89a"))
        return kGifFormat;
    if (reader.matches(0, "BM"))
        return kBmpFormat;
    if ((reader.matches(0, "II") && reader.u16(2) == 42) ||
        (reader.matches(0, "MM") && reader.u16be(2) == 42))
        return kTiffFormat;
    if (reader.matches(0, "RIFF") && reader.matches(8, "WEBP"))
        return kWebpFormat;
    if (reader.matches(0, "8BPS") && (reader.u16be(4) == 1 || reader.u16be(4) == 2))
        return kPsdFormat;
    if (reader.u16(0) == 0 && reader.u16(2) == 1 && reader.u16(4).value_or(0) > 0)
        return kIcoFormat;
    if (isPcx(reader))
        return kPcxFormat;
    return heifFormat(reader);
}

} // namespace

int pictureFormat(platform::Bytes content, const std::string& path) {
    const ByteReader reader(content);
    const int format = signedFormat(reader);
    if (format != kUnknownFormat)
        return format;
    if (isTargaName(path) && compiler::checkTargaHeader(content).ok())
        return kTargaFormat;
    return kUnknownFormat;
}

bool isReadableFormat(int format) {
    switch (format) {
    case kPngFormat:
    case kJpegFormat:
    case kGifFormat:
    case kBmpFormat:
    case kTargaFormat:
    case kTiffFormat:
    case kWebpFormat:
    case kPsdFormat:
    case kIcoFormat:
    case kPcxFormat:
    case kHeicFormat:
    case kAvifFormat:
        return true;
    default:
        return false;
    }
}

} // namespace tavrix::picture

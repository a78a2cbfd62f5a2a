// Where each format keeps the size of its picture (offsets in bytes; BE: big-endian, LE:
// little-endian):
//
//   GIF       "GIF87a"/"GIF89a", screen width and height LE u16 (6, 8), flags (10: bit 7 a global
//             colour table of 3 x 2^(n+1) bytes after 13, n in bits 0-2); then blocks: 0x21 label
//             sub-blocks (a length byte, that many bytes, up to a length 0), or 0x2C image: left,
//             top, width, height LE u16, ...; FreeImage decodes the first image
//   DDS       "DDS ", header size LE u32 (4), flags (8), height LE u32 (12), width LE u32 (16)
//   SGI       magic BE u16 474 (0), storage (2), bytes a channel (3), dimension BE u16 (4),
//             width BE u16 (6), height BE u16 (8): one row when the dimension is 1
//   WBMP      type 0, a header byte (bit 7: extension headers follow), width, height; the three
//             numbers in 7 bits a byte, most significant first, bit 7 set on all but the last
//   XBM       C text: "#define NAME_width W" and "#define NAME_height H" before the bits
//   IFF       "FORM", size BE u32, "ILBM" or "PBM "; chunks: name, length BE u32, data padded to
//             an even length; "BMHD" starts with width and height BE u16
//   MNG       signature (8); chunks: length BE u32, name, data, checksum (4); FreeImage decodes
//             the first embedded image, whose "IHDR" or "JHDR" starts with width, height BE u32
//   J2K       FF 4F FF 51, SIZ length and capabilities BE u16, then BE u32: width and height of
//             the reference grid (8, 12), the picture's offset on it (16, 20)
//   JP2       boxes: length BE u32 (1: a BE u64 length follows the name; 0: to the end), name,
//             contents; "jp2h" holds "ihdr", which starts with height, width BE u32
//   Koala     a Commodore 64 picture, always 320 x 200
#include "build/HeaderSizes.h"

#include "platform/GifBlocks.h"

#include <FreeImage.h>

#include <string_view>

namespace tavrix::build {

namespace {

using platform::ByteReader;
using platform::Failure;
using Size = platform::Result<HeaderSize>;

Failure cut(std::string_view format) {
    return {{}, "the " + std::string(format) + " picture ends before its size"};
}

Size gifSize(const ByteReader& reader) {
    if (!(reader.matches(0, "GIF87a") || reader.matches(0, "GIF89a")) || !reader.contains(0, 13))
        return Failure{{}, "not a GIF picture"};
    const std::uint8_t flags = *reader.u8(10);
    std::uint64_t offset = 13 + platform::gifColourTableBytes(flags);
    for (;;) {
        const auto block = reader.u8(offset);
        if (!block)
            return Failure{{}, "the GIF picture ends before its first image"};
        if (*block == 0x2C) {
            const auto width = reader.u16(offset + 5);
            const auto height = reader.u16(offset + 7);
            if (!width || !height)
                return Failure{{}, "the GIF picture ends before its first image"};
            return HeaderSize{*width, *height};
        }
        if (*block != 0x21)
            return Failure{{}, "the GIF picture holds no image"};
        const auto next = platform::skipGifSubBlocks(reader, offset + 2);
        if (!next)
            return Failure{{}, "the GIF picture ends before its first image"};
        offset = *next;
    }
}

Size ddsSize(const ByteReader& reader) {
    const auto height = reader.u32(12);
    const auto width = reader.u32(16);
    if (!reader.matches(0, "DDS ") || !width || !height)
        return cut("DDS");
    return HeaderSize{*width, *height};
}

Size sgiSize(const ByteReader& reader) {
    const auto dimension = reader.u16be(4);
    const auto width = reader.u16be(6);
    const auto height = reader.u16be(8);
    if (reader.u16be(0) != 474 || !dimension || !width || !height)
        return cut("SGI");
    return HeaderSize{*width, *dimension == 1 ? 1 : *height};
}

// A WBMP number at `offset`, moving `offset` past it; at most four bytes (28 bits).
std::optional<std::uint32_t> wbmpNumber(const ByteReader& reader, std::uint64_t& offset) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const auto byte = reader.u8(offset++);
        if (!byte)
            return std::nullopt;
        value = value << 7 | (*byte & 0x7Fu);
        if (!(*byte & 0x80))
            return value;
    }
    return std::nullopt;
}

Size wbmpSize(const ByteReader& reader) {
    std::uint64_t offset = 0;
    const auto type = wbmpNumber(reader, offset);
    const auto header = reader.u8(offset++);
    if (type != 0u || !header)
        return cut("WBMP");
    if (*header & 0x80)
        return Failure{{}, "the WBMP picture's extension headers cannot be read"};
    const auto width = wbmpNumber(reader, offset);
    const auto height = wbmpNumber(reader, offset);
    if (!width || !height)
        return cut("WBMP");
    return HeaderSize{*width, *height};
}

// The number after the first "#define" whose name ends in `suffix`; nothing when there is none.
std::optional<std::int64_t> xbmDefine(std::string_view text, std::string_view suffix) {
    for (std::size_t at = text.find("#define"); at != std::string_view::npos;
         at = text.find("#define", at + 1)) {
        std::size_t pos = text.find_first_not_of(" \t", at + 7);
        const std::size_t nameEnd = text.find_first_of(" \t\r\n", pos);
        if (pos == std::string_view::npos || nameEnd == std::string_view::npos)
            return std::nullopt;
        if (!text.substr(pos, nameEnd - pos).ends_with(suffix))
            continue;
        pos = text.find_first_not_of(" \t", nameEnd);
        std::int64_t value = 0;
        int digits = 0;
        for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 9; ++pos) {
            value = value * 10 + (text[pos] - '0');
            ++digits;
        }
        return digits > 0 ? std::optional(value) : std::nullopt;
    }
    return std::nullopt;
}

Size xbmSize(platform::Bytes data) {
    const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    // The defines come before the bits.
    const std::string_view head = text.substr(0, text.find('{'));
    const auto width = xbmDefine(head, "_width");
    const auto height = xbmDefine(head, "_height");
    if (!width || !height)
        return cut("XBM");
    return HeaderSize{*width, *height};
}

Size iffSize(const ByteReader& reader) {
    if (!reader.matches(0, "FORM") || !(reader.matches(8, "ILBM") || reader.matches(8, "PBM ")))
        return Failure{{}, "not an IFF picture"};
    for (std::uint64_t offset = 12;;) {
        const auto length = reader.u32be(offset + 4);
        if (!length)
            return cut("IFF");
        if (reader.matches(offset, "BMHD")) {
            const auto width = reader.u16be(offset + 8);
            const auto height = reader.u16be(offset + 10);
            if (!width || !height)
                return cut("IFF");
            return HeaderSize{*width, *height};
        }
        offset += 8 + std::uint64_t{*length} + (*length & 1);
    }
}

Size mngSize(const ByteReader& reader) {
    for (std::uint64_t offset = 8;;) {
        const auto length = reader.u32be(offset);
        if (!length)
            return cut("MNG");
        if (reader.matches(offset + 4, "IHDR") || reader.matches(offset + 4, "JHDR")) {
            const auto width = reader.u32be(offset + 8);
            const auto height = reader.u32be(offset + 12);
            if (!width || !height)
                return cut("MNG");
            return HeaderSize{*width, *height};
        }
        offset += 12 + std::uint64_t{*length};
    }
}

Size j2kSize(const ByteReader& reader) {
    const auto width = reader.u32be(8);
    const auto height = reader.u32be(12);
    const auto left = reader.u32be(16);
    const auto top = reader.u32be(20);
    if (reader.u16be(0) != 0xFF4F || reader.u16be(2) != 0xFF51 || !width || !height || !left ||
        !top)
        return cut("JPEG 2000");
    if (*left >= *width || *top >= *height)
        return Failure{{}, "the JPEG 2000 picture lies outside its grid"};
    return HeaderSize{*width - *left, *height - *top};
}

// The box of the name among the boxes in [offset, end): its contents' offset and end.
std::optional<std::pair<std::uint64_t, std::uint64_t>>
findBox(const ByteReader& reader, std::uint64_t offset, std::uint64_t end, std::string_view name) {
    while (offset < end) {
        const auto length = reader.u32be(offset);
        if (!length)
            return std::nullopt;
        std::uint64_t header = 8;
        std::uint64_t size = *length;
        if (size == 1) {
            const auto high = reader.u32be(offset + 8);
            const auto low = reader.u32be(offset + 12);
            if (!high || !low)
                return std::nullopt;
            header = 16;
            size = std::uint64_t{*high} << 32 | *low;
        } else if (size == 0) {
            size = end - offset;
        }
        if (size < header || size > end - offset)
            return std::nullopt;
        if (reader.matches(offset + 4, name))
            return std::pair{offset + header, offset + size};
        offset += size;
    }
    return std::nullopt;
}

Size jp2Size(const ByteReader& reader) {
    const auto header = findBox(reader, 0, reader.size(), "jp2h");
    const auto image =
        header ? findBox(reader, header->first, header->second, "ihdr") : std::nullopt;
    const auto height = image ? reader.u32be(image->first) : std::nullopt;
    const auto width = image ? reader.u32be(image->first + 4) : std::nullopt;
    if (!width || !height)
        return cut("JPEG 2000");
    return HeaderSize{*width, *height};
}

} // namespace

std::optional<platform::Result<HeaderSize>> sizeFromOwnHeader(int format, platform::Bytes data) {
    const ByteReader reader(data);
    switch (format) {
    case FIF_GIF:
        return gifSize(reader);
    case FIF_DDS:
        return ddsSize(reader);
    case FIF_SGI:
        return sgiSize(reader);
    case FIF_WBMP:
        return wbmpSize(reader);
    case FIF_XBM:
        return xbmSize(data);
    case FIF_LBM:
        return iffSize(reader);
    case FIF_MNG:
        return mngSize(reader);
    case FIF_J2K:
        return j2kSize(reader);
    case FIF_JP2:
        return jp2Size(reader);
    case FIF_KOALA:
        return Size(HeaderSize{320, 200});
    default:
        return std::nullopt;
    }
}

platform::Result<HeaderSize> gifPictureSize(platform::Bytes data) {
    return gifSize(ByteReader(data));
}

} // namespace tavrix::build

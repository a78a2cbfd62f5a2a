// Where each format keeps the size of its picture (offsets in bytes; BE: big-endian, LE:
// little-endian):
//
//   PNG   signature (8), then the IHDR chunk: length (8), "IHDR" (12), width, height BE u32 (16,
//   20) PSD   "8BPS", version, reserved (6), channels BE u16 (12), height, width BE u32 (14, 18)
//   PCX   xmin, ymin, xmax, ymax LE u16 (4 to 11): the picture is xmax - xmin + 1 wide
//   ICO   count LE u16 (4), then 16-byte entries from 6: the first one's data size LE u32 (14) and
//         offset LE u32 (18); the data is a PNG file, or a BMP info header whose width and height
//         LE i32 (4, 8) count the colour bitmap and the mask below each other
//   WebP  "RIFF", size, "WEBP", then the first chunk: name (12), size LE u32 (16), data (20):
//         "VP8 " a key frame's start code 9D 01 2A (23), width, height LE u16 in 14 bits (26, 28);
//         "VP8L" signature 2F (20), then width - 1 and height - 1 in 14 bits each (21, LE u32);
//         "VP8X" flags (20), canvas width - 1 and height - 1 in LE u24 (24, 27)
//   JPEG  segments from 2: FF, a marker, a BE u16 length that counts itself (none for D0-D7, 01);
//         a start of frame (C0-CF but C4, C8, CC) holds precision, height, width BE u16 (+5, +7)
//         after the marker's FF; APP1 "Exif\0\0" holds a TIFF structure whose first directory's
//         Orientation (tag 274) of 5 to 8 turns the picture a quarter
//   TIFF  "II" (LE) or "MM" (BE), 42, the first directory's offset u32 (4); a directory is a count
//         u16 and 12-byte entries: tag u16, type u16 (3 SHORT, 4 LONG), count u32, value (+8);
//         ImageWidth is tag 256, ImageLength 257
#include "picture/PictureSizes.h"

#include "config/ReaderTexts.h"
#include <string_view>

namespace tavrix::picture {

namespace {

using platform::ByteReader;
using platform::Failure;
using Size = platform::Result<HeaderSize>;

Failure cut(std::string_view format) {
    return config::keyedFailure({}, config::lang::kReaderEndsBeforeSize,
                                "the %1 picture ends before its size", {std::string(format)});
}

// A TIFF structure at `base` of the data, in its own byte order.
class TiffReader {
public:
    TiffReader(const ByteReader& reader, std::uint64_t base) : reader_(reader), base_(base) {
        bigEndian_ = reader.matches(base, "MM");
    }

    bool valid() const {
        return (reader_.matches(base_, "II") || reader_.matches(base_, "MM")) && u16(2) == 42;
    }

    std::optional<std::uint16_t> u16(std::uint64_t offset) const {
        return bigEndian_ ? reader_.u16be(base_ + offset) : reader_.u16(base_ + offset);
    }
    std::optional<std::uint32_t> u32(std::uint64_t offset) const {
        return bigEndian_ ? reader_.u32be(base_ + offset) : reader_.u32(base_ + offset);
    }

    // The first directory's value of a SHORT or LONG entry with the tag.
    std::optional<std::uint32_t> firstDirectoryValue(std::uint16_t tag) const {
        const auto directory = u32(4);
        const auto count = directory ? u16(*directory) : std::nullopt;
        if (!count)
            return std::nullopt;
        for (std::uint32_t i = 0; i < *count; ++i) {
            const std::uint64_t entry = std::uint64_t{*directory} + 2 + 12 * std::uint64_t{i};
            if (u16(entry) != tag)
                continue;
            const auto type = u16(entry + 2);
            if (type == 3)
                return u16(entry + 8);
            if (type == 4)
                return u32(entry + 8);
            return std::nullopt;
        }
        return std::nullopt;
    }

private:
    const ByteReader& reader_;
    std::uint64_t base_;
    bool bigEndian_ = false;
};

// The EXIF orientation of an APP1 segment, or nothing when it holds none.
std::optional<int> exifOrientation(const ByteReader& reader, std::uint64_t segment,
                                   std::uint64_t length) {
    if (length < 8 || !reader.matches(segment + 4, std::string_view("Exif\0\0", 6)))
        return std::nullopt;
    // The TIFF structure is read only within its segment.
    const auto bytes = reader.bytes(segment + 10, length - 8);
    if (!bytes)
        return std::nullopt;
    const ByteReader exif(*bytes);
    const TiffReader tiff(exif, 0);
    const auto orientation = tiff.valid() ? tiff.firstDirectoryValue(274) : std::nullopt;
    if (!orientation || *orientation < 1 || *orientation > 8)
        return std::nullopt;
    return static_cast<int>(*orientation);
}

// The sides as stored and the EXIF orientation before them (1 without one).
struct JpegFrame {
    HeaderSize stored;
    int orientation = 1;
};

bool isStartOfFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

} // namespace

Size pngSize(platform::Bytes data) {
    const ByteReader reader(data);
    const auto width = reader.u32be(16);
    const auto height = reader.u32be(20);
    if (!reader.matches(12, "IHDR") || !width || !height)
        return cut("PNG");
    return HeaderSize{*width, *height};
}

Size psdSize(platform::Bytes data) {
    const ByteReader reader(data);
    const auto height = reader.u32be(14);
    const auto width = reader.u32be(18);
    if (!reader.matches(0, "8BPS") || !width || !height)
        return cut("PSD");
    return HeaderSize{*width, *height};
}

Size pcxSize(platform::Bytes data) {
    const ByteReader reader(data);
    const auto left = reader.u16(4);
    const auto top = reader.u16(6);
    const auto right = reader.u16(8);
    const auto bottom = reader.u16(10);
    if (!left || !top || !right || !bottom)
        return cut("PCX");
    if (*right < *left || *bottom < *top)
        return config::keyedFailure({}, config::lang::kReaderPcxCorners,
                                    "the PCX picture's corners are swapped");
    return HeaderSize{std::int64_t{*right} - *left + 1, std::int64_t{*bottom} - *top + 1};
}

Size icoSize(platform::Bytes data) {
    const ByteReader reader(data);
    const auto count = reader.u16(4);
    const auto length = reader.u32(14);
    const auto offset = reader.u32(18);
    if (!count || *count == 0 || !length || !offset)
        return cut("ICO");
    const auto image = reader.bytes(*offset, *length);
    if (!image)
        return config::keyedFailure({}, config::lang::kReaderIcoOutside,
                                    "the ICO picture's first icon lies outside the file");
    const ByteReader icon(*image);
    if (icon.matches(0, "\x89PNG\r\n\x1A\n"))
        return pngSize(*image);
    const auto width = icon.u32(4);
    const auto height = icon.u32(8);
    if (!width || !height)
        return cut("ICO");
    // Signed in the file: a negative side is no picture.
    const auto side = [](std::uint32_t value) { return static_cast<std::int64_t>(value); };
    if (*width > 0x7FFFFFFFu || *height > 0x7FFFFFFFu)
        return config::keyedFailure({}, config::lang::kReaderIcoNoPixels,
                                    "the ICO picture has no pixels");
    return HeaderSize{side(*width), side(*height) / 2};
}

Size webpSize(platform::Bytes data) {
    const ByteReader reader(data);
    if (reader.matches(12, "VP8 ")) {
        const auto width = reader.u16(26);
        const auto height = reader.u16(28);
        if (reader.u8(23) != 0x9D || reader.u8(24) != 0x01 || reader.u8(25) != 0x2A || !width ||
            !height)
            return cut("WebP");
        return HeaderSize{*width & 0x3FFF, *height & 0x3FFF};
    }
    if (reader.matches(12, "VP8L")) {
        const auto bits = reader.u32(21);
        if (reader.u8(20) != 0x2F || !bits)
            return cut("WebP");
        return HeaderSize{(*bits & 0x3FFF) + 1, ((*bits >> 14) & 0x3FFF) + 1};
    }
    if (reader.matches(12, "VP8X")) {
        const auto low = reader.u32(24);  // width - 1 in its low three bytes
        const auto high = reader.u32(26); // height - 1 in its high three bytes
        if (!low || !high)
            return cut("WebP");
        return HeaderSize{std::int64_t{*low & 0xFFFFFF} + 1, std::int64_t{*high >> 8} + 1};
    }
    return config::keyedFailure({}, config::lang::kReaderWebpChunk,
                                "the WebP picture's first chunk is of no known kind");
}

namespace {

platform::Result<JpegFrame> jpegFrame(platform::Bytes data) {
    const ByteReader reader(data);
    std::optional<int> orientation;
    for (std::uint64_t offset = 2;;) {
        const auto fill = reader.u8(offset);
        const auto marker = reader.u8(offset + 1);
        if (!fill || !marker)
            return cut("JPEG");
        if (*fill != 0xFF)
            return config::keyedFailure({}, config::lang::kReaderJpegSegments,
                                        "the JPEG picture's segments are broken");
        if (*marker == 0xFF) { // fill bytes before a marker
            ++offset;
            continue;
        }
        if (*marker == 0x01 || (*marker >= 0xD0 && *marker <= 0xD7)) {
            offset += 2;
            continue;
        }
        const auto length = reader.u16be(offset + 2);
        if (!length || *length < 2 || *marker == 0xDA || *marker == 0xD9)
            return cut("JPEG");
        if (*marker == 0xE1 && !orientation)
            orientation = exifOrientation(reader, offset, *length);
        if (isStartOfFrame(*marker)) {
            const auto height = reader.u16be(offset + 5);
            const auto width = reader.u16be(offset + 7);
            if (!width || !height)
                return cut("JPEG");
            return JpegFrame{HeaderSize{*width, *height}, orientation.value_or(1)};
        }
        offset += 2 + std::uint64_t{*length};
    }
}

} // namespace

Size jpegSize(platform::Bytes data) {
    const platform::Result<JpegFrame> frame = jpegFrame(data);
    if (!frame.ok())
        return frame.failure();
    // Turned a quarter (orientations 5 to 8), the decoder shows it with its sides swapped.
    const HeaderSize stored = frame.value().stored;
    if (frame.value().orientation >= 5)
        return HeaderSize{stored.height, stored.width};
    return stored;
}

int jpegOrientation(platform::Bytes data) {
    const platform::Result<JpegFrame> frame = jpegFrame(data);
    return frame.ok() ? frame.value().orientation : 1;
}

Size tiffSize(platform::Bytes data) {
    const ByteReader reader(data);
    const TiffReader tiff(reader, 0);
    const auto width = tiff.valid() ? tiff.firstDirectoryValue(256) : std::nullopt;
    const auto height = tiff.valid() ? tiff.firstDirectoryValue(257) : std::nullopt;
    if (!width || !height)
        return cut("TIFF");
    return HeaderSize{*width, *height};
}

} // namespace tavrix::picture

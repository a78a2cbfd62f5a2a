// BMP file layout, little-endian:
//
//   offset size  field
//   0      2     "BM"
//   2      4     file size (often wrong; not used)
//   6      4     reserved
//   10     4     offset of the pixel rows
//   14     4     size of the info header: 12 (OS/2 core), 40, 108 (version 4), 124 (version 5)
//   core header (12):   18 width u16, 20 height u16, 22 planes u16, 24 bits per pixel u16
//   other headers:      18 width i32, 22 height i32 (negative: top row first), 26 planes u16,
//                       28 bits per pixel u16, 30 compression u32 (0 plain, 3 bit fields,
//                       1 and 2 run-length), ... ; from 108 bytes on the colour masks are inside
//   14 + header size    with a 40-byte header and bit fields: red, green, blue masks (12 bytes)
//   then                colour table for up to 8 bits per pixel (4 bytes an entry, 3 for core)
//   pixel offset        rows of ceil(width x bits / 32) x 4 bytes each
#include "picture/BmpHeader.h"

#include "compiler/PictureLimit.h"
#include "config/ReaderTexts.h"

#include <optional>
#include <string>

namespace tavrix::picture {

namespace {

constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeader = 12;
constexpr std::uint32_t kInfoHeader = 40;
constexpr std::uint32_t kPlain = 0;
constexpr std::uint32_t kBitFields = 3;

struct Fields {
    std::uint32_t headerSize = 0;
    std::int64_t width = 0;
    std::int64_t height = 0; // negative when the top row comes first
    std::uint16_t planes = 0;
    std::uint16_t bits = 0;
    std::uint32_t compression = kPlain;
};

std::optional<Fields> readFields(const platform::ByteReader& reader, std::uint32_t headerSize) {
    if (!reader.contains(kFileHeaderSize, headerSize))
        return std::nullopt;
    Fields fields;
    fields.headerSize = headerSize;
    if (headerSize == kCoreHeader) {
        fields.width = *reader.u16(18);
        fields.height = *reader.u16(20);
        fields.planes = *reader.u16(22);
        fields.bits = *reader.u16(24);
        return fields;
    }
    fields.width = static_cast<std::int32_t>(*reader.u32(18));
    fields.height = static_cast<std::int32_t>(*reader.u32(22));
    fields.planes = *reader.u16(26);
    fields.bits = *reader.u16(28);
    fields.compression = *reader.u32(30);
    return fields;
}

// The decoder also takes Adobe's 56-byte header, but looks for its masks after it: left out.
bool knownHeaderSize(std::uint32_t size) {
    return size == kCoreHeader || size == kInfoHeader || size == 108 || size == 124;
}

bool knownDepth(std::uint16_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

platform::Failure truncated() {
    return config::keyedFailure({}, config::lang::kReaderBmpTruncated,
                                "the BMP picture is truncated");
}

std::optional<platform::Failure> fieldProblem(const Fields& f) {
    if (f.planes != 1 || !knownDepth(f.bits))
        return config::keyedFailure({}, config::lang::kReaderBmpDepth,
                                    "the BMP picture's depth of %1 bits is not known",
                                    {std::to_string(f.bits)});
    if (f.compression != kPlain && f.compression != kBitFields)
        return config::keyedFailure({}, config::lang::kReaderBmpCompression,
                                    "the BMP picture's compression %1 cannot be read",
                                    {std::to_string(f.compression)});
    if (f.compression == kBitFields && f.bits != 16 && f.bits != 32)
        return config::keyedFailure({}, config::lang::kReaderBmpMasks,
                                    "the BMP picture's colour masks need 16 or 32 bits per pixel");
    if (f.width <= 0 || f.height == 0)
        return config::keyedFailure({}, config::lang::kReaderBmpEmpty,
                                    "the BMP picture is empty (0 pixels wide or high)");
    return std::nullopt;
}

// Where the colour table starts: after the info header and, with a 40-byte header, its masks.
std::uint64_t tableOffset(const Fields& f) {
    const std::uint64_t masks = f.headerSize == kInfoHeader && f.compression == kBitFields ? 12 : 0;
    return kFileHeaderSize + f.headerSize + masks;
}

std::optional<platform::Failure> layoutProblem(const platform::ByteReader& reader, const Fields& f,
                                               std::int64_t rows) {
    const std::uint64_t pixelOffset = *reader.u32(10);
    const std::uint64_t table = tableOffset(f);
    if (pixelOffset < table)
        return config::keyedFailure({}, config::lang::kReaderBmpRowsInHeader,
                                    "the BMP picture's rows start inside its header");
    const std::uint64_t entryBytes = f.headerSize == kCoreHeader ? 3 : 4;
    if (f.bits <= 8 && pixelOffset - table < entryBytes)
        return config::keyedFailure({}, config::lang::kReaderBmpNoColourTable,
                                    "the BMP picture has no colour table");
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(f.width) * f.bits + 31) / 32 * 4;
    if (!reader.contains(pixelOffset, rowBytes * static_cast<std::uint64_t>(rows)))
        return truncated();
    return std::nullopt;
}

// The header fields, or the reason why they are not those of a BMP file the decoder takes.
std::optional<Fields> readChecked(const platform::ByteReader& reader,
                                  std::optional<platform::Failure>& problem) {
    if (!reader.matches(0, "BM") || !reader.contains(0, kFileHeaderSize + 4)) {
        problem =
            config::keyedFailure({}, config::lang::kReaderNotAPicture, "not a %1 picture", {"BMP"});
        return std::nullopt;
    }
    const std::uint32_t headerSize = *reader.u32(kFileHeaderSize);
    if (!knownHeaderSize(headerSize)) {
        problem = config::keyedFailure({}, config::lang::kReaderBmpHeaderSize,
                                       "the BMP picture's header of %1 bytes is not known",
                                       {std::to_string(headerSize)});
        return std::nullopt;
    }
    std::optional<Fields> fields = readFields(reader, headerSize);
    problem = fields ? fieldProblem(*fields) : truncated();
    if (problem)
        return std::nullopt;
    return fields;
}

std::int64_t rowCount(const Fields& f) {
    return f.height < 0 ? -f.height : f.height;
}

} // namespace

platform::Result<HeaderSize> readBmpHeader(platform::Bytes data) {
    std::optional<platform::Failure> problem;
    const std::optional<Fields> fields = readChecked(platform::ByteReader(data), problem);
    if (!fields)
        return *problem;
    return HeaderSize{fields->width, rowCount(*fields)};
}

platform::Result<HeaderSize> checkBmp(platform::Bytes data) {
    const platform::ByteReader reader(data);
    std::optional<platform::Failure> problem;
    const std::optional<Fields> fields = readChecked(reader, problem);
    if (!fields)
        return *problem;
    const std::int64_t rows = rowCount(*fields);
    if (auto above = compiler::sizeAboveLimit(fields->width, rows, compiler::kPictureLimit))
        return platform::Failure{{}, *above};
    if (problem = layoutProblem(reader, *fields, rows); problem)
        return *problem;
    return HeaderSize{fields->width, rows};
}

} // namespace tavrix::picture

// HEIC and AVIF files are ISO base media files: a sequence of boxes, each a size BE u32 (1: a BE
// u64 size follows the name; 0: to the end), a four-letter name and its contents. A "full box"
// starts its contents with a version u8 and flags u24. The picture's description lies in the
// top-level full box "meta":
//
//   pitm  full box: the primary item's id, BE u16 (version 0) or u32
//   iprp  holds ipco, the properties in order (numbered from 1), and ipma, which gives each item
//         its properties: a full box with a count BE u32, then per item its id (BE u16 in
//         version 0, else u32), a count u8 and that many property numbers (u8 with the
//         essential flag in bit 7, or BE u16 with it in bit 15 when flags bit 0 is set)
//   ispe  full box: width, height BE u32
//   irot  angle in bits 0-1, quarters turned anticlockwise
#include "picture/HeifHeader.h"

#include "config/ReaderTexts.h"
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrix::picture {

namespace {

using platform::ByteReader;
using platform::Failure;

struct Box {
    std::uint64_t contents = 0; // offset of the contents
    std::uint64_t end = 0;
};

// The box at `offset` among boxes that end at `end`: its name and extent, or nothing when its
// header does not hold within them.
std::optional<std::pair<std::uint64_t, Box>> boxAt(const ByteReader& reader, std::uint64_t offset,
                                                   std::uint64_t end) {
    const auto length = reader.u32be(offset);
    if (!length || !reader.contains(offset, 8))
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
    return std::pair{offset, Box{offset + header, offset + size}};
}

// The first box of the name among the boxes in [offset, end).
std::optional<Box> findBox(const ByteReader& reader, std::uint64_t offset, std::uint64_t end,
                           std::string_view name) {
    while (offset < end) {
        const auto box = boxAt(reader, offset, end);
        if (!box)
            return std::nullopt;
        if (reader.matches(offset + 4, name))
            return box->second;
        offset = box->second.end;
    }
    return std::nullopt;
}

// The boxes in [offset, end) in order, up to the first that does not hold.
std::vector<std::pair<std::uint64_t, Box>> boxesIn(const ByteReader& reader, std::uint64_t offset,
                                                   std::uint64_t end) {
    std::vector<std::pair<std::uint64_t, Box>> boxes;
    while (offset < end) {
        const auto box = boxAt(reader, offset, end);
        if (!box)
            break;
        boxes.push_back(*box);
        offset = box->second.end;
    }
    return boxes;
}

std::optional<std::uint32_t> primaryItem(const ByteReader& reader, const Box& meta) {
    const auto pitm = findBox(reader, meta.contents, meta.end, "pitm");
    if (!pitm)
        return std::nullopt;
    if (reader.u8(pitm->contents) == 0)
        return reader.u16be(pitm->contents + 4);
    return reader.u32be(pitm->contents + 4);
}

// A big-endian number of 1, 2 or 4 bytes.
std::optional<std::uint32_t> numberAt(const ByteReader& reader, std::uint64_t offset,
                                      std::uint64_t bytes) {
    if (bytes == 4)
        return reader.u32be(offset);
    if (bytes == 2)
        return reader.u16be(offset);
    return reader.u8(offset);
}

// The property numbers ipma gives the item.
std::vector<std::uint32_t> itemProperties(const ByteReader& reader, const Box& ipma,
                                          std::uint32_t item) {
    const auto version = reader.u8(ipma.contents);
    const auto flags = reader.u8(ipma.contents + 3);
    const auto entries = reader.u32be(ipma.contents + 4);
    if (!version || !flags || !entries)
        return {};
    const std::uint64_t idBytes = *version < 1 ? 2 : 4;
    const std::uint64_t numberBytes = (*flags & 1) ? 2 : 1;
    std::uint64_t offset = ipma.contents + 8;
    for (std::uint32_t i = 0; i < *entries && offset < ipma.end; ++i) {
        const auto id = numberAt(reader, offset, idBytes);
        const auto count = reader.u8(offset + idBytes);
        if (!id || !count)
            return {};
        offset += idBytes + 1;
        if (*id != item) {
            offset += *count * numberBytes;
            continue;
        }
        std::vector<std::uint32_t> numbers;
        for (std::uint32_t k = 0; k < *count; ++k, offset += numberBytes) {
            const auto number = numberAt(reader, offset, numberBytes);
            if (!number)
                return {};
            numbers.push_back(numberBytes == 2 ? *number & 0x7FFFu : *number & 0x7Fu);
        }
        return numbers;
    }
    return {};
}

} // namespace

platform::Result<HeaderSize> heifSize(platform::Bytes data) {
    const ByteReader reader(data);
    const auto meta = findBox(reader, 0, reader.size(), "meta");
    if (!meta)
        return config::keyedFailure({}, config::lang::kReaderHeifNoDescription,
                                    "the HEIF picture ends before its description");
    const Box inner{meta->contents + 4, meta->end}; // past the full box's version and flags
    const auto item = primaryItem(reader, inner);
    const auto iprp = findBox(reader, inner.contents, inner.end, "iprp");
    const auto ipco = iprp ? findBox(reader, iprp->contents, iprp->end, "ipco") : std::nullopt;
    const auto ipma = iprp ? findBox(reader, iprp->contents, iprp->end, "ipma") : std::nullopt;
    if (!item || !ipco || !ipma)
        return config::keyedFailure({}, config::lang::kReaderHeifIncomplete,
                                    "the HEIF picture's description is incomplete");
    const auto properties = boxesIn(reader, ipco->contents, ipco->end);
    std::optional<HeaderSize> size;
    bool quarter = false;
    for (const std::uint32_t number : itemProperties(reader, *ipma, *item)) {
        if (number == 0 || number > properties.size())
            continue;
        const auto& [offset, box] = properties[number - 1];
        if (reader.matches(offset + 4, "ispe")) {
            const auto width = reader.u32be(box.contents + 4);
            const auto height = reader.u32be(box.contents + 8);
            if (width && height)
                size = HeaderSize{*width, *height};
        } else if (reader.matches(offset + 4, "irot")) {
            const auto angle = reader.u8(box.contents);
            quarter = angle && (*angle & 1);
        }
    }
    if (!size)
        return config::keyedFailure({}, config::lang::kReaderHeifNoSize,
                                    "the HEIF picture's description gives no size");
    if (quarter)
        std::swap(size->width, size->height);
    return *size;
}

} // namespace tavrix::picture

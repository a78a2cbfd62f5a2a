// WAD3 (Half-Life 1 texture archive) as the spray import reads it; all integers little-endian.
//
//   header, 12 bytes at 0        directory entry, 32 bytes each
//     0  4  "WAD3"                 0  4  filepos: offset of the mip texture
//     4  4  entry count            4  8  disk and full size (not read)
//     8  4  directory offset      12  1  type: 0x43 mip texture, 0x40 the same layout as Half-Life
//                                        writes it for the player's spray; others skipped
//                                 13 19  compression, padding, name (not read)
//
//   mip texture at filepos
//     0 16  name (not read)
//    16  4  width w               n = w x h
//    20  4  height h
//    24  4  Offsets[0]: full-size level, n indices, from the start of the mip texture
//    28 12  Offsets[1..3] (not read)
//    40     four levels of n, n/4, n/16, n/64 bytes back to back
//    40 + n + n/4 + n/16 + n/64: colour count (u16), then 3 x colour count bytes red, green, blue
#include "import/Wad3Importer.h"

#include "import/CWADException.h"
#include "import/ImportFolder.h"
#include "import/PcxWriter.h"
#include "import/WadTexts.h"
#include "platform/ByteReader.h"
#include "platform/SystemError.h"

#include <cerrno>
#include <optional>
#include <variant>

namespace tavrix::import {

namespace {

constexpr const char* kCaption = "Tavrix - WAD Import";
constexpr const char* kFinalCaption = "WAD3 Error... something went wrong (1)";
constexpr std::uint64_t kHeaderSize = 12;
constexpr std::uint64_t kEntrySize = 32;
constexpr std::uint64_t kMipHeaderSize = 40;
constexpr std::uint8_t kMipTextureType = 0x43;
constexpr std::uint8_t kSprayType = 0x40;

// A box and the message thrown after it.
struct Refusal {
    const char* box;
    const char* message;
};

struct Directory {
    std::uint64_t offset;
    std::uint32_t count;
};

// Every field of the header against the size of the file.
std::variant<Directory, Refusal> checkedHeader(const platform::MappedFile& view) {
    const platform::ByteReader wad(view.bytes());
    if (wad.size() < kHeaderSize)
        return Refusal{"WAD3 File is malformed.", "WAD3 file is malformed."};
    if (!wad.matches(0, "WAD3"))
        return Refusal{"Invalid WAD3 Header ID.", "Invalid WAD3 header id."};
    const Directory directory{*wad.u32(8), *wad.u32(4)};
    if (!wad.contains(directory.offset, kEntrySize * directory.count))
        return Refusal{"WAD3 File is malformed. [e2]", "WAD3 file is malformed."};
    return directory;
}

// Every field of one mip texture against the size of the file and the PCX limits, before any of
// its pixels is read.
std::variant<PcxImage, Refusal> checkMipTexture(const platform::ByteReader& wad,
                                                std::uint64_t filepos) {
    if (filepos >= wad.size())
        return Refusal{"Invalid Lump Entry; \nFilepos is malformed.",
                       "Invalid lump entry; filepos is malformed."};
    if (!wad.contains(filepos, kMipHeaderSize))
        return Refusal{"Invalid mip entry; \nHeader is malformed.",
                       "Invalid mip entry; header is malformed."};
    PcxImage image;
    image.width = *wad.u32(filepos + 16);
    image.height = *wad.u32(filepos + 20);
    if (image.width == 0 || image.height == 0 || image.width > kMaxPcxWidth ||
        image.height > kMaxPcxHeight)
        return Refusal{"Invalid mip entry; \nWidth or height is out of range.",
                       "Invalid mip entry; width or height is out of range."};
    // Sides within the limits keep every sum below 2^36.
    const std::uint64_t n = std::uint64_t{image.width} * image.height;
    const auto pixels = wad.bytes(filepos + *wad.u32(filepos + 24), n);
    if (!pixels)
        return Refusal{"Invalid mip entry; \nOffsets[0] is malformed.",
                       "Invalid mip entry; offsets[0] is malformed."};
    const std::uint64_t paletteAt = filepos + kMipHeaderSize + n + n / 4 + n / 16 + n / 64;
    const auto colourCount = wad.u16(paletteAt);
    const auto palette = colourCount ? wad.bytes(paletteAt + 2, *colourCount * 3ull) : std::nullopt;
    if (!palette)
        return Refusal{"Invalid mip entry; \nPalette is malformed.",
                       "Invalid mip entry; palette is malformed."};
    if (*colourCount > kMaxPcxColours)
        return Refusal{"Invalid mip entry; \nColour count is above 256.",
                       "Invalid mip entry; colour count is above 256."};
    image.pixels = *pixels;
    image.palette = *palette;
    image.colourCount = *colourCount;
    return image;
}

} // namespace

Wad3Importer::Wad3Importer(platform::Prompt& prompt, Mapper mapper, const config::IniFile* texts)
    : prompt_(prompt), mapper_(mapper), texts_(texts) {}

platform::Outcome Wad3Importer::checkHeader(const std::string& path) {
    try {
        const platform::MappedFile view = mapFile(path);
        const auto header = checkedHeader(view);
        if (const auto* refusal = std::get_if<Refusal>(&header))
            refuse(refusal->box, refusal->message);
        return {};
    } catch (const CWADException& failure) {
        return finalFailure(path, failure.errorCode, failure.message);
    }
}

platform::Result<std::vector<std::byte>>
Wad3Importer::readSpray(const std::string& path, const platform::CancelToken& cancel) {
    try {
        return encodeLastSpray(path, cancel);
    } catch (const CWADException& failure) {
        return finalFailure(path, failure.errorCode, failure.message);
    }
}

platform::Outcome Wad3Importer::writePicture(const std::string& path,
                                             std::span<const std::byte> picture) {
    platform::Outcome failure = writePcxFile(path, picture);
    if (failure.failed() && failure->error != EEXIST)
        finalFailure(path, static_cast<std::uint32_t>(failure->error), nullptr);
    return failure;
}

// Every entry is checked, as each one could be the spray; only the last one is encoded, since
// each would replace the one before. A file of many entries that point at one large texture
// costs a check each, not an encoding and a write each.
platform::Result<std::vector<std::byte>>
Wad3Importer::encodeLastSpray(const std::string& path, const platform::CancelToken& cancel) {
    const platform::MappedFile view = mapFile(path);
    const platform::ByteReader wad(view.bytes());
    const auto header = checkedHeader(view);
    if (const auto* refusal = std::get_if<Refusal>(&header))
        refuse(refusal->box, refusal->message);
    const auto [directoryOffset, count] = std::get<Directory>(header);
    std::optional<PcxImage> last;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (cancel.cancelled())
            return platform::Failure{path, kImportStopped};
        // The header check put the whole directory within the file.
        const std::uint64_t entry = directoryOffset + i * kEntrySize;
        const std::uint8_t type = *wad.u8(entry + 12);
        if (type != kMipTextureType && type != kSprayType)
            continue;
        auto checked = checkMipTexture(wad, *wad.u32(entry));
        if (const auto* refusal = std::get_if<Refusal>(&checked))
            refuse(refusal->box, refusal->message);
        last = std::get<PcxImage>(checked);
    }
    if (!last)
        return std::vector<std::byte>();
    platform::Result<std::vector<std::byte>> picture = encodePcx(*last);
    if (!picture.ok())
        return finalFailure(path, 0, picture.failure().reason.c_str());
    return picture;
}

platform::MappedFile Wad3Importer::mapFile(const std::string& path) {
    platform::Result<platform::MappedFile> view = mapper_(path);
    if (view.ok())
        return std::move(view.value());
    using Stage = platform::MappedFile::Stage;
    switch (platform::MappedFile::stageOf(view.failure())) {
    case Stage::Open:
        show("CreateFile() does not return NULL or error");
        show(path);
        break;
    case Stage::Size:
        show("WAD Filesize == -1");
        break;
    case Stage::Map:
        // mmap makes the mapping and its view in one call; a failure is the view's.
        show("WAD LPVoid View == NULL");
        break;
    }
    throw CWADException{static_cast<std::uint32_t>(view.failure().error), nullptr};
}

void Wad3Importer::refuse(const char* boxText, const char* message) {
    show(boxText);
    throw CWADException{0, message};
}

void Wad3Importer::show(const std::string& text) {
    prompt_.show({wadText(texts_, text), wadText(texts_, kCaption)});
}

// The final box: the system's text for the error code, then the message; the failure carries
// the same text.
platform::Failure Wad3Importer::finalFailure(const std::string& path, std::uint32_t errorCode,
                                             const char* message) {
    std::string text;
    if (errorCode != 0)
        text = platform::systemErrorText(static_cast<int>(errorCode));
    if (message != nullptr)
        text += wadText(texts_, message);
    prompt_.show({text, wadText(texts_, kFinalCaption)});
    return platform::Failure{path, text, static_cast<int>(errorCode)};
}

} // namespace tavrix::import

#include "build/PictureHeader.h"

#include "build/BmpHeader.h"
#include "build/FreeImageSeam.h"
#include "build/HeaderSizes.h"
#include "build/PictureLibraries.h"
#include "compiler/PictureLimit.h"
#include "compiler/TargaCheck.h"
#include "platform/FileReading.h"

#include <utility>

namespace tavrix::build {

namespace {

// Enough for every header but a TIFF's directory at the end of its file, or a JPEG's size behind
// large metadata; those are read whole.
constexpr std::uint64_t kHeadBytes = 1 << 20;

platform::Failure unreadable() {
    return {{}, "the picture cannot be read"};
}

// EXIF orientations 5 to 8 turn the stored picture a quarter before it is shown.
bool turnedQuarter(FIBITMAP* picture) {
    FITAG* tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, picture, "Orientation", &tag) || tag == nullptr ||
        FreeImage_GetTagType(tag) != FIDT_SHORT || FreeImage_GetTagCount(tag) < 1)
        return false;
    const WORD orientation = *static_cast<const WORD*>(FreeImage_GetTagValue(tag));
    return orientation >= 5 && orientation <= 8;
}

// FreeImage's reading of the header alone, for the formats it can read that way.
platform::Result<HeaderSize> freeImageSize(platform::Bytes data, int format) {
    const auto fif = static_cast<FREE_IMAGE_FORMAT>(format);
    if (!FreeImage_FIFSupportsNoPixels(fif))
        return platform::Failure{{}, "the size of a picture of this format cannot be read"};
    const BitmapMemory memory = openMemory(data);
    const Bitmap header(memory ? FreeImage_LoadFromMemory(fif, memory.get(), FIF_LOAD_NOPIXELS)
                               : nullptr);
    if (!header)
        return unreadable();
    HeaderSize size{FreeImage_GetWidth(header.get()), FreeImage_GetHeight(header.get())};
    // Only JPEG pictures are turned upright when they are decoded.
    if (fif == FIF_JPEG && turnedQuarter(header.get()))
        std::swap(size.width, size.height);
    return size;
}

// Our own readers for the formats FreeImage cannot measure without decoding, or whose decoder
// is our own; FreeImage's header reading for the others.
platform::Result<HeaderSize> storedSize(platform::Bytes data, int format) {
    if (auto own = sizeFromOwnHeader(format, data))
        return *own;
    switch (format) {
    case FIF_TARGA: {
        const platform::Result<compiler::TargaInfo> check = compiler::checkTargaHeader(data);
        if (!check.ok())
            return check.failure();
        return HeaderSize{check.value().width, check.value().height};
    }
    case FIF_BMP:
        // FreeImage knows only the oldest headers; the fallback decoder the rest.
        if (auto size = freeImageSize(data, format); size.ok())
            return size;
        return readBmpHeader(data);
    default:
        return freeImageSize(data, format);
    }
}

} // namespace

PictureHeader pictureHeaderOf(platform::Bytes data, const std::string& path) {
    quietPictureLibraries();
    PictureHeader header;
    header.format = pictureFormat(data, path);
    if (!isReadableFormat(header.format)) {
        header.problem = platform::Failure{path, "the picture's format is not known"};
        return header;
    }
    const platform::Result<HeaderSize> size = storedSize(data, header.format);
    if (!size.ok()) {
        header.problem = platform::Failure{path, size.failure().reason};
        return header;
    }
    header.width = size.value().width;
    header.height = size.value().height;
    if (header.width < 1 || header.height < 1) {
        header.problem = platform::Failure{path, "the picture has no pixels"};
    } else if (auto above =
                   compiler::sizeAboveLimit(header.width, header.height, compiler::kPictureLimit)) {
        header.problem = platform::Failure{path, *above};
        header.tooLarge = true;
    }
    return header;
}

PictureHeader readPictureHeader(const std::string& path) {
    const auto head = platform::readFileStart(path, kHeadBytes);
    if (!head.ok()) {
        // The name may still tell the format.
        PictureHeader header = pictureHeaderOf({}, path);
        header.problem = head.failure();
        return header;
    }
    PictureHeader header = pictureHeaderOf(head.value(), path);
    if (header.problem && !header.tooLarge && head.value().size() == kHeadBytes) {
        if (const auto whole = platform::readWholeFile(path); whole.ok())
            header = pictureHeaderOf(whole.value(), path);
    }
    return header;
}

} // namespace tavrix::build

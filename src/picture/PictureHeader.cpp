/*
 * Tells a picture's format and upright size from its bytes, checks that size against the picture
 * limit, and records any failure in the header's problem field. readPictureHeader reads the start
 * of the file and passes it to pictureHeaderOf. If that fails for a reason other than size, and
 * the start filled the whole buffer, it reads the entire file and tries again.
 */
#include "picture/PictureHeader.h"

#include "compiler/PictureLimit.h"
#include "picture/DecoderReasons.h"
#include "picture/HeaderSizes.h"
#include "platform/FileReading.h"

namespace tavrix::picture {

namespace {

// Enough for every header but a TIFF's directory at the end of its file, or a JPEG's size behind
// large metadata; those are read whole.
constexpr std::uint64_t kHeadBytes = 1 << 20;

} // namespace

PictureHeader pictureHeaderOf(platform::Bytes data, const std::string& path) {
    PictureHeader header;
    header.format = pictureFormat(data, path);
    if (!isReadableFormat(header.format)) {
        header.problem = decoderFailure(path, config::lang::kDecoderUnknownFormat);
        return header;
    }
    const platform::Result<HeaderSize> size = sizeFromOwnHeader(header.format, data);
    if (!size.ok()) {
        header.problem = size.failure();
        header.problem->file = path;
        return header;
    }
    header.width = size.value().width;
    header.height = size.value().height;
    // Zero or negative sides are refused as having no pixels before the limit is checked, so an
    // empty picture never counts as within the limit.
    if (header.width < 1 || header.height < 1) {
        header.problem = decoderFailure(path, config::lang::kDecoderNoPixels);
    } else if (auto above =
                   compiler::sizeAboveLimit(header.width, header.height, compiler::kPictureLimit)) {
        // Shown in the player's language as Add shows it.
        const compiler::PictureLimit& limit = compiler::kPictureLimit;
        // The limit's pixel count is shifted right by 20, so a limit of 16 << 20 pixels shows as
        // 16. tooLarge is set with the failure so that readPictureHeader keeps it instead of
        // rereading the file.
        header.problem = platform::Failure{
            path, *above, 0,
            platform::ReasonKey{config::lang::kPictureTooLarge.section,
                                config::lang::kPictureTooLarge.key,
                                {std::to_string(header.width), std::to_string(header.height),
                                 std::to_string(limit.side), std::to_string(limit.pixels >> 20)}}};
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
    // A too-large result is final. If reading the whole file fails, the header from the start is
    // kept, with its problem.
    if (header.problem && !header.tooLarge && head.value().size() == kHeadBytes) {
        if (const auto whole = platform::readWholeFile(path); whole.ok())
            header = pictureHeaderOf(whole.value(), path);
    }
    return header;
}

} // namespace tavrix::picture

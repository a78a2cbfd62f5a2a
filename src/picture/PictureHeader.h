#pragma once

#include "picture/PictureFormat.h"
#include "platform/ByteReader.h"
#include "platform/Result.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tavrix::picture {

// What a picture file's header tells before anything is decoded.
struct PictureHeader {
    int format = kUnknownFormat; // as pictureFormat numbers it
    // Upright, as a viewer shows it: a photo whose EXIF orientation turns it has its sides
    // swapped. Also set for a picture above the limit.
    std::int64_t width = 0;
    std::int64_t height = 0;
    // Why the picture cannot be made into a spray: its header cannot be read, or it is above the
    // picture limit (then `tooLarge`). The failure names the file.
    std::optional<platform::Failure> problem;
    bool tooLarge = false;
};

// Reads the format and the upright size of the picture at `path` from its header, and checks
// them against the picture limit. Only the start of the file is read when that tells enough;
// only regular files are opened (a pipe would stall the caller).
PictureHeader readPictureHeader(const std::string& path);

// The same for a file's bytes, or their start; `path` names it and gives its extension.
PictureHeader pictureHeaderOf(platform::Bytes data, const std::string& path);

} // namespace tavrix::picture

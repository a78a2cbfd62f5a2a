/*
 * Lists every format FreeImage reports it can read, with its description and extension list, in
 * FreeImage's own numbering order.
 */
#include "build/ReadableFormats.h"

#include <FreeImage.h>

namespace tavrix::build {

std::vector<ReadableFormat> readableFormats() {
    std::vector<ReadableFormat> formats;
    const int count = FreeImage_GetFIFCount();
    for (int index = 0; index < count; ++index) {
        const auto format = static_cast<FREE_IMAGE_FORMAT>(index);
        if (!FreeImage_FIFSupportsReading(format))
            continue;
        const char* description = FreeImage_GetFIFDescription(format);
        const char* extensions = FreeImage_GetFIFExtensionList(format);
        // Null strings from FreeImage become empty strings, so no std::string is built from a null
        // pointer.
        formats.push_back({description ? description : "", extensions ? extensions : ""});
    }
    return formats;
}

} // namespace tavrix::build

/*
 * Finds a picture's FreeImage format from its bytes, falling back to the file name's extension,
 * and says whether FreeImage can read that format.
 */
#include "build/PictureFormat.h"

#include "build/FreeImageSeam.h"
#include "build/PictureLibraries.h"

namespace tavrix::build {

int pictureFormat(platform::Bytes content, const std::string& path) {
    quietPictureLibraries();
    const BitmapMemory memory = openMemory(content);
    // When the memory handle is null, content sniffing is skipped and only the name is used.
    FREE_IMAGE_FORMAT format =
        memory ? FreeImage_GetFileTypeFromMemory(memory.get(), 0) : FIF_UNKNOWN;
    if (format == FIF_UNKNOWN)
        format = FreeImage_GetFIFFromFilename(path.c_str());
    return format;
}

bool isReadableFormat(int format) {
    return format != FIF_UNKNOWN &&
           FreeImage_FIFSupportsReading(static_cast<FREE_IMAGE_FORMAT>(format));
}

} // namespace tavrix::build

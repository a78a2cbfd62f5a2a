/*
 * Quiets FreeImage and libtiff once per process: FreeImage gets a callback that drops every
 * message, and libtiff's warning and error handlers are set to null.
 */
#include "decoder/PictureLibraries.h"

#include <FreeImage.h>
#include <tiffio.h>

#include <mutex>

namespace tavrix::decoder {

namespace {

void ignoreFreeImageMessage(FREE_IMAGE_FORMAT, const char*) {}

} // namespace

void quietPictureLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        FreeImage_SetOutputMessage(ignoreFreeImageMessage);
        TIFFSetWarningHandler(nullptr);
        TIFFSetErrorHandler(nullptr);
    });
}

} // namespace tavrix::decoder

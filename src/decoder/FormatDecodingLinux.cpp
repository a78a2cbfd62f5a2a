/*
 * On Linux, sends HEIC and AVIF to libheif and every other format to FreeImage. Only FreeImage is
 * given the needed size.
 */
#include "decoder/FormatDecoding.h"

#include "decoder/PictureDecoding.h"
#include "decoder/PictureLibraries.h"

#include <libheif/heif.h>

namespace tavrix::decoder {

platform::Result<compiler::Image> decodeFormat(platform::Bytes data,
                                               const picture::PictureHeader& header,
                                               picture::NeededSize needed) {
    switch (header.format) {
    case picture::kHeicFormat:
    case picture::kAvifFormat:
        return decodeHeif(data);
    default:
        return decodeWithFreeImage(data, header, needed);
    }
}

void prepareFormatDecoders() {
    // Quiets the picture libraries first, then initialises libheif for every later decodeHeif
    // call.
    quietPictureLibraries();
    heif_init(nullptr);
}

} // namespace tavrix::decoder

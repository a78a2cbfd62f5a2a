#include "decoder/FormatDecoding.h"

#include "decoder/Orientation.h"
#include "decoder/PictureDecoding.h"
#include "picture/PictureSizes.h"

namespace tavrix::decoder {

platform::Result<compiler::Image>
decodeFormat(platform::Bytes data, const picture::PictureHeader& header, picture::NeededSize) {
    switch (header.format) {
    case picture::kPsdFormat: // WIC has no PSD decoder
        return decodePsd(data);
    case picture::kPcxFormat: // nor a PCX one
        return decodePcx(data);
    case picture::kJpegFormat: {
        // WIC leaves a photo as stored; viewers turn it by its EXIF orientation.
        auto image = decodeWithWic(data, header.format);
        if (!image.ok())
            return image;
        return uprightImage(std::move(image.value()), picture::jpegOrientation(data));
    }
    default:
        return decodeWithWic(data, header.format);
    }
}

void prepareFormatDecoders() {
    (void)prepareWic(); // without COM, each picture says WIC is missing
}

} // namespace tavrix::decoder

#include "picture/ReadableFormats.h"

namespace tavrix::picture {

std::vector<ReadableFormat> readableFormats() {
    // The formats the build reads, no more: everything else is refused by its content anyway.
    return {
        {"Portable Network Graphics", "png"},
        {"JPEG - JFIF Compliant", "jpg,jif,jpeg,jpe"},
        {"Graphics Interchange Format", "gif"},
        {"Windows or OS/2 Bitmap", "bmp"},
        {"Truevision Targa", "tga,targa"},
        {"Tagged Image File Format", "tif,tiff"},
        {"Google WebP image format", "webp"},
        {"Adobe Photoshop", "psd"},
        {"Windows Icon", "ico"},
        {"Zsoft Paintbrush", "pcx"},
        {"High Efficiency Image File Format", "heic,heif"},
        {"AV1 Image File Format", "avif"},
    };
}

} // namespace tavrix::picture

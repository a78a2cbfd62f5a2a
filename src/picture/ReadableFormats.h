#pragma once

#include <string>
#include <vector>

namespace tavrix::picture {

// A picture format Tavrix reads: its description and its extensions as a comma
// list without dots ("jpg,jif,jpeg,jpe").
struct ReadableFormat {
    std::string description;
    std::string extensions;
};

// Every format Tavrix reads: PNG, JPEG, GIF, BMP, Targa, TIFF, WebP, PSD, ICO, PCX, HEIC, AVIF.
std::vector<ReadableFormat> readableFormats();

} // namespace tavrix::picture

#pragma once

#include "platform/ByteReader.h"

#include <string>

namespace tavrix::build {

// FreeImage's number for a format it does not know (FIF_UNKNOWN).
inline constexpr int kUnknownFormat = -1;

// The picture's format as FreeImage numbers it (FREE_IMAGE_FORMAT): told by the content, else by
// the file name's extension. `content` may be only the start of the file.
int pictureFormat(platform::Bytes content, const std::string& path);

// Whether Tavrix reads pictures of the format.
bool isReadableFormat(int format);

} // namespace tavrix::build

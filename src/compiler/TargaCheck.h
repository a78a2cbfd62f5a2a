#pragma once

#include "platform/ByteReader.h"
#include "platform/Result.h"

namespace tavrix::compiler {

struct TargaInfo {
    int width = 0;
    int height = 0;
};

// Checks that the bytes are a whole Targa picture before a decoder reads them: a header of a
// picture type FreeImage knows, a colour map and pixel data that lie within the file (run-length
// packets walked to the last pixel). The failure gives the reason and names no file.
platform::Result<TargaInfo> checkTarga(platform::Bytes data);

// The same for the 18-byte header alone, for reading a picture's size from the start of its file:
// the pixel data is not looked at.
platform::Result<TargaInfo> checkTargaHeader(platform::Bytes data);

} // namespace tavrix::compiler

#pragma once

#include "platform/ByteReader.h"

#include <optional>
#include <string>

namespace tavrix::compiler {

struct TargaInfo {
    int width = 0;
    int height = 0;
};

// Checks that the bytes are a whole Targa picture before a decoder reads them: a header of a
// picture type FreeImage knows, a colour map and pixel data that lie within the file (run-length
// packets walked to the last pixel). The reason when they are not.
struct TargaCheck {
    std::optional<TargaInfo> info;
    std::string reason;
};
TargaCheck checkTarga(platform::Bytes data);

// The same for the 18-byte header alone, for reading a picture's size from the start of its file:
// the pixel data is not looked at.
TargaCheck checkTargaHeader(platform::Bytes data);

} // namespace tavrix::compiler

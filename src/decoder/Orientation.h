#pragma once

#include "compiler/Image.h"

namespace tavrix::decoder {

// The picture turned and mirrored as an EXIF orientation (1 to 8) says, so that it stands as
// viewers show it; 1 and any other value leave it as stored. For the decoders that do not turn
// pictures themselves.
compiler::Image uprightImage(compiler::Image image, int orientation);

} // namespace tavrix::decoder

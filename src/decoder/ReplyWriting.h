#pragma once

#include "compiler/Image.h"
#include "platform/Result.h"

namespace tavrix::decoder {

// Writes the decoder's reply (a picture, or the reason there is none) to the descriptor; a
// failure when it could not be written whole.
platform::Outcome writeReply(int fd, const platform::Result<compiler::Image>& result);

} // namespace tavrix::decoder

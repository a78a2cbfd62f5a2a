#pragma once

#include "compiler/Image.h"
#include "platform/Result.h"

namespace tavrix::decoder {

// Writes the decoder's reply (a picture, or the reason there is none) to the descriptor; false
// when it could not be written whole.
bool writeReply(int fd, const platform::Result<compiler::Image>& result);

} // namespace tavrix::decoder

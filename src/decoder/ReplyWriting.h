#pragma once

#include "compiler/Image.h"
#include "picture/ClipReply.h"
#include "platform/Result.h"

namespace tavrix::decoder {

// Writes the decoder's reply (a picture, or the reason there is none) to the descriptor; a
// failure when it could not be written whole.
platform::Outcome writeReply(int fd, const platform::Result<compiler::Image>& result);

// The replies of a clip: its facts, one sampled frame, the end of its frames, or why it has
// none (which also ends its frames).
platform::Outcome writeClipFacts(int fd, const platform::Result<picture::ClipFacts>& facts);
platform::Outcome writeClipFrame(int fd, std::uint32_t timeMs, const compiler::Image& image);
platform::Outcome writeClipEnd(int fd, const platform::Result<std::uint32_t>& frames);

} // namespace tavrix::decoder

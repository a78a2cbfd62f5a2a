#pragma once

#include "compiler/Image.h"
#include "picture/ClipReply.h"
#include "platform/Result.h"

namespace tavrix::decoder {

// Writes the decoder's reply (a picture, or the reason there is none) to Tavrix; a failure when
// it could not be written whole.
[[nodiscard]] platform::Outcome writeReply(const platform::Result<compiler::Image>& result);

// The replies of a clip: its facts, one sampled frame, the end of its frames, or why it has
// none (which also ends its frames).
[[nodiscard]] platform::Outcome writeClipFacts(const platform::Result<picture::ClipFacts>& facts);
[[nodiscard]] platform::Outcome writeClipFrame(std::uint32_t timeMs, const compiler::Image& image);
[[nodiscard]] platform::Outcome writeClipEnd(const platform::Result<std::uint32_t>& frames);

} // namespace tavrix::decoder

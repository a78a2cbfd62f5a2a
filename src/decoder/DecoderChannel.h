#pragma once

#include "platform/ByteReader.h"
#include "platform/Result.h"

#include <cstddef>
#include <vector>

namespace tavrix::decoder {

// The decoder's ends of its channel to Tavrix: its standard input and output, as raw bytes.

// Reads exactly `out.size()` bytes of the next request; false at the end of the input or on an
// error.
bool readRequestBytes(std::vector<std::byte>& out);

// Writes the bytes of a reply whole; a failure when they cannot be (Tavrix has gone).
[[nodiscard]] platform::Outcome writeReplyBytes(platform::Bytes bytes);

// Whether the decoder has used so much processor time that it ends after its reply, before its
// limit can end it in the middle of a picture; Tavrix starts a fresh one.
bool spentItsTime();

} // namespace tavrix::decoder

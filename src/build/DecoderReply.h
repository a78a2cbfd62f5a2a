#pragma once

#include "compiler/Image.h"
#include "platform/ByteReader.h"
#include "platform/Result.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::build {

// What the picture decoder writes to its standard output: a decoded picture, or why there is
// none. All numbers little-endian:
//
//   "TXDR", kind u32 (1: picture, 2: failure)
//   picture: width u32, height u32, then width x height RGBA pixels, rows from the top
//   failure: length u32, then that many bytes of the reason's text
//
// Nothing may follow.
//
// A picture's reply is its header followed by the image's pixels as they lie in memory, written
// one after the other so that a large picture is not copied once more.
std::vector<std::byte> pictureReplyHeader(const compiler::Image& image);
std::vector<std::byte> failureReply(std::string_view reason);

// The largest reply readDecoderReply takes: a picture at the picture limit.
std::uint64_t largestDecoderReply();

// The picture of a reply, checked against the picture limit; the decoder's own reason when it
// gives one. A reply that is cut, too long or of another form is refused. Failures name `path`.
platform::Result<compiler::Image> readDecoderReply(platform::Bytes reply, const std::string& path);

} // namespace tavrix::build

#pragma once

#include "compiler/Image.h"
#include "platform/ByteReader.h"
#include "platform/Result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::picture {

// What the picture decoder writes to its standard output: a decoded picture, or why there is
// none. All numbers little-endian:
//
//   "TXDR", kind u32 (1: picture, 2: failure)
//   picture: width u32, height u32, then width x height RGBA pixels, rows from the top
//   failure: length u32, then that many bytes of the reason: the key of one of the decoder's
//   language texts followed by its values, one a line, or a text of its own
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

} // namespace tavrix::picture

namespace tavrix::picture {

// What Tavrix writes to the decoder program's standard input for each picture; the decoder
// answers each with one reply, in order, and ends when its input ends. Little-endian:
//
//   "TXDQ", needed width u32, needed height u32, name length u32, data length u64, then the
//   picture's name (which tells a Targa file) and its bytes
inline constexpr std::uint64_t kRequestHeader = 24;

std::vector<std::byte> requestHeader(std::int32_t neededWidth, std::int32_t neededHeight,
                                     std::string_view name, std::uint64_t dataLength);

// The fields of a request's header; nothing when it is not one or asks for more than `limit`
// bytes of name and data.
struct DecodeRequest {
    std::int32_t neededWidth = 0;
    std::int32_t neededHeight = 0;
    std::uint32_t nameLength = 0;
    std::uint64_t dataLength = 0;
};
std::optional<DecodeRequest> readRequestHeader(platform::Bytes header, std::uint64_t limit);

// The length of the reply whose first 16 bytes (or fewer, when it is a shorter failure) are
// given; nothing when they start no reply within the picture limit.
std::optional<std::uint64_t> replyLength(platform::Bytes start);

} // namespace tavrix::picture

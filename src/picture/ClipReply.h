#pragma once

#include "compiler/Image.h"
#include "platform/ByteReader.h"
#include "platform/Result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tavrix::picture {

// How Tavrix asks the decoder program about a clip (an animated WebP, an APNG, a video or an
// animated GIF taken by time), and what comes back. Little-endian, like the picture's request
// and reply (build/DecoderReply.h), on the same connection:
//
//   request: "TXDV", action u32 (1: describe, 2: frames), longest side u32, from ms u32,
//            to ms u32, step ms u32, name length u32, data length u64, then the name and bytes
//   describe's reply: "TXDR", 3, duration ms u32, width u32, height u32, frames u32
//   frames' replies: one per sampled time, in order, then the end; a failure ends them early
//     frame:   "TXDR", 4, time ms u32, width u32, height u32, then width x height RGBA pixels
//     end:     "TXDR", 5, frames u32
//
// Frames are the ones shown at from, from + step, ... up to (not including) to or the clip's
// end, scaled down in the decoder so that no side is longer than the longest side asked for.
// They come one at a time: neither side holds more than one.
inline constexpr std::uint64_t kClipRequestHeader = 36;

enum class ClipAction : std::uint32_t { Describe = 1, Frames = 2 };

struct ClipRequest {
    ClipAction action = ClipAction::Describe;
    std::uint32_t longestSide = 0;
    std::uint32_t fromMs = 0;
    std::uint32_t toMs = 0xFFFFFFFFu; // the clip's end
    std::uint32_t stepMs = 200;
    std::uint32_t nameLength = 0;
    std::uint64_t dataLength = 0;
};

std::vector<std::byte> clipRequestHeader(const ClipRequest& request);
// The request's fields; nothing when it is not one, asks for more than `limit` bytes of name and
// data, or for a step of 0.
std::optional<ClipRequest> readClipRequestHeader(platform::Bytes header, std::uint64_t limit);

// What a clip is, told before any frame is decoded.
struct ClipFacts {
    std::uint32_t durationMs = 0; // 0 when the file does not say
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t frames = 0; // the frames at 5 a second over the whole clip
};

struct ClipFrame {
    std::uint32_t timeMs = 0;
    compiler::Image image;
};

struct ClipEnd {
    std::uint32_t frames = 0;
};

using ClipReply = std::variant<ClipFacts, ClipFrame, ClipEnd>;

std::vector<std::byte> clipFactsReply(const ClipFacts& facts);
// A frame's reply is this header followed by the image's pixels as they lie in memory.
std::vector<std::byte> clipFrameReplyHeader(std::uint32_t timeMs, const compiler::Image& image);
std::vector<std::byte> clipEndReply(std::uint32_t frames);

// How much of a reply its first bytes tell: its whole length when they are enough, else how many
// bytes are needed to tell (never more than 24), or that they start no reply within the picture
// limit. Every reply is at least 12 bytes long.
enum class ReplyStart { Known, NeedMore, Broken };
struct ClipReplyLength {
    ReplyStart start = ReplyStart::Broken;
    std::uint64_t length = 0;
};
ClipReplyLength clipReplyLength(platform::Bytes start);

// A whole reply of a clip exchange: facts, a frame, the end, or the decoder's failure. A reply of
// another form, or whose frame lies above the picture limit, is refused. Failures name `path`.
platform::Result<ClipReply> readClipReply(platform::Bytes reply, const std::string& path);

} // namespace tavrix::picture

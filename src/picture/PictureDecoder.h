#pragma once

#include "compiler/Image.h"
#include "picture/ClipReply.h"
#include "platform/CancelToken.h"
#include "platform/Result.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tavrix::picture {

// The program that decodes pictures apart from Tavrix, beside it in the program folder.
inline constexpr std::string_view kDecoderProgram = "tavrix-decode";

// How long a decode may take before its decoder is ended.
inline constexpr std::chrono::milliseconds kDecoderTimeLimit{60000};

// The least size a decoded picture is needed at: a JPEG may be decoded at a half, a quarter or
// an eighth of its size when that still holds this many pixels in both directions, which keeps a
// camera's photo to a fraction of the memory. 0 x 0 asks for the whole picture.
struct NeededSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// Reads the picture at `path` and has it decoded in the decoder program, confined to decoding
// what it is sent and handing back the pixels: a decoder that crashes, hangs, runs out of memory
// or gives back something broken costs this picture and nothing else. One decoder program
// serves picture after picture, one at a time, and is started again after it ended. The failure
// names `path` and says what happened to its decoder ("the picture cannot be read: its decoder
// stopped on signal 11 (Segmentation fault)"), or gives the decoder's own reason.
platform::Result<compiler::Image>
decodeApart(const std::string& path, NeededSize needed,
            const platform::CancelToken& cancel = platform::CancelToken::never(),
            std::chrono::milliseconds limit = kDecoderTimeLimit);

// A clip (an animated WebP, an APNG, a video) read and decoded in the same decoder program. The
// facts come before any frame is decoded; the frames one at a time, each given to `frame` as it
// arrives (a failure from it stops the decoding and is returned). The limit holds for each reply.
platform::Result<ClipFacts>
describeClipApart(const std::string& path,
                  const platform::CancelToken& cancel = platform::CancelToken::never());

struct ClipRange {
    std::uint32_t fromMs = 0;
    std::uint32_t toMs = 0xFFFFFFFFu; // the clip's end
};
inline constexpr std::uint32_t kClipStepMs = 200;      // a spray plays 5 frames a second
inline constexpr std::uint32_t kClipLongestSide = 512; // no spray frame is larger

using ClipFrameTaker = std::function<platform::Outcome(ClipFrame&&)>;
platform::Result<std::uint32_t>
decodeClipApart(const std::string& path, ClipRange range, const ClipFrameTaker& frame,
                const platform::CancelToken& cancel = platform::CancelToken::never(),
                std::chrono::milliseconds limit = kDecoderTimeLimit);

// Starts the decoder program before the first picture needs it, so that its start overlaps
// other work.
void startDecoderAhead();

} // namespace tavrix::picture

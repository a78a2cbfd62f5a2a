#pragma once

#include "compiler/Image.h"
#include "picture/ClipReply.h"
#include "platform/ByteReader.h"
#include "platform/Result.h"

#include <cstdint>
#include <functional>

namespace tavrix::decoder {

// Told each sampled frame, in order, as soon as it is decoded; a failure (the reply could not be
// written) stops the decoding.
using FrameSink = std::function<platform::Outcome(std::uint32_t timeMs, const compiler::Image&)>;

// What a clip's bytes hold, read without decoding more than the libraries need to tell: an
// animated WebP through libwebpdemux, anything else (MP4, WebM, MKV, APNG, GIF) through FFmpeg.
platform::Result<picture::ClipFacts> describeClip(platform::Bytes data, std::uint32_t stepMs);

// Decodes the clip and gives the frame shown at each sampled time of `request`, scaled down to its
// longest side, audio and other streams left alone; the number of frames given.
platform::Result<std::uint32_t>
decodeClip(platform::Bytes data, const picture::ClipRequest& request, const FrameSink& sink);

// The two kinds of clip, each in a file of its own that a build without its library leaves out.
platform::Result<picture::ClipFacts> describeWebpAnimation(platform::Bytes data,
                                                           std::uint32_t stepMs);
platform::Result<std::uint32_t> decodeWebpAnimation(platform::Bytes data,
                                                    const picture::ClipRequest& request,
                                                    const FrameSink& sink);
platform::Result<picture::ClipFacts> describeVideo(platform::Bytes data, std::uint32_t stepMs);
platform::Result<std::uint32_t>
decodeVideo(platform::Bytes data, const picture::ClipRequest& request, const FrameSink& sink);

// Quiets FFmpeg's log before the process is confined.
void prepareClipDecoders();

} // namespace tavrix::decoder

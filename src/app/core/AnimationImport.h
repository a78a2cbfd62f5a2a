#pragma once

#include "config/IniFile.h"
#include "import/ImportCounter.h"
#include "import/ImportFlow.h"
#include "picture/PictureDecoder.h"
#include "platform/CancelToken.h"
#include "platform/Prompt.h"

#include <functional>
#include <optional>
#include <string>

namespace tavrix::app {

// A clip longer than this asks which part to import: a spray of more is rarely meant, and every
// fifth of a second is a frame file.
inline constexpr std::uint32_t kLongClipMs = 20000;

// Asked before a long clip is imported (its facts given): the part to import, or nothing to
// import none.
using LongClipQuestion =
    std::function<std::optional<picture::ClipRange>(const picture::ClipFacts&)>;

// The dialog's question for a long clip of `path`, asked through `prompt` in the language of
// `texts`: Yes imports its first 20 seconds, No all of it, Cancel nothing.
LongClipQuestion askAboutLongClip(platform::Prompt& prompt, const config::IniFile& texts,
                                  const std::string& path);

struct AnimationImportChoice {
    // The part of a clip the player chose beforehand; without it a long clip asks.
    std::optional<picture::ClipRange> range;
    // GIFs are split frame by frame unless this asks for their frames by time.
    bool gifByTime = false;
    LongClipQuestion longClip;
};

// The add menu's animation import: an animated GIF is split into its own frames (one file per
// frame, as it was drawn); an animated WebP, an APNG or a video clip (MP4, WebM, MKV) is decoded
// in the decoder program and the frame shown at each fifth of a second becomes a PNG file,
// "<name>_i<number>f<frame>.png", whole and at most 512 pixels on its longer side. A clip that
// cannot be read, or breaks part way, leaves no file behind; one that gives fewer than two
// frames is refused as not animated. Once `cancel` is set no further frame is written and the
// clip's frames are removed again.
import::GifImport
importAnimation(const std::string& chosenPath, const std::string& programDirectory,
                import::ImportCounter& counter, const AnimationImportChoice& choice,
                const import::ImportProgress& progress = {},
                const platform::CancelToken& cancel = platform::CancelToken::never());

// The frames a part of a clip of `durationMs` gives at five a second.
std::uint32_t framesOfRange(const picture::ClipRange& range, std::uint32_t durationMs);

} // namespace tavrix::app

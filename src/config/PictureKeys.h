#pragma once

#include "config/LanguageKey.h"

#include <array>

namespace tavrix::config::lang {

// Why the picture decoder gave back no picture: its own reasons, and what became of it.
inline constexpr LanguageKey kDecoderNoPixels{"DECODER", "NoPixels"};
inline constexpr LanguageKey kDecoderUnreadable{"DECODER", "Unreadable"};
inline constexpr LanguageKey kDecoderNotConverted{"DECODER", "NotConverted"};
inline constexpr LanguageKey kDecoderHeifUnreadable{"DECODER", "HeifUnreadable"};
inline constexpr LanguageKey kDecoderNoMemory{"DECODER", "NoMemory"};
inline constexpr LanguageKey kDecoderBrokenReply{"DECODER", "BrokenReply"};
inline constexpr LanguageKey kDecoderTimedOut{"DECODER", "TimedOut"};
inline constexpr LanguageKey kDecoderSignal{"DECODER", "Signal"};
inline constexpr LanguageKey kDecoderExitStatus{"DECODER", "ExitStatus"};
inline constexpr LanguageKey kDecoderCancelled{"DECODER", "Cancelled"};
inline constexpr LanguageKey kDecoderNotFound{"DECODER", "NotFound"};
inline constexpr LanguageKey kDecoderNotStarted{"DECODER", "NotStarted"};
inline constexpr LanguageKey kDecoderUnknownFormat{"DECODER", "UnknownFormat"};
// Why a clip (an animated WebP, an APNG, a video) gave no frames.
inline constexpr LanguageKey kDecoderClipUnreadable{"DECODER", "ClipUnreadable"};
inline constexpr LanguageKey kDecoderNoVideo{"DECODER", "NoVideo"};
inline constexpr LanguageKey kDecoderClipsNeedLinux{"DECODER", "ClipsNeedLinux"};
// On Windows: no codec for the format (HEIF, WebP and AVIF come as extensions), and a decoder
// that ended on an exception (%1 its code).
inline constexpr LanguageKey kDecoderNoSystemDecoder{"DECODER", "NoSystemDecoder"};
inline constexpr LanguageKey kDecoderCrashed{"DECODER", "Crashed"};

// The names of picture formats shown in the popup, by FreeImage's names ("LBM,IFF" as LBM_IFF;
// UNKNOWN for a format that was not recognised), and the name of one this table does not hold.
inline constexpr std::array kFormatKeys{
    LanguageKey{"FORMATS", "BMP"},    LanguageKey{"FORMATS", "ICO"},
    LanguageKey{"FORMATS", "JPEG"},   LanguageKey{"FORMATS", "JNG"},
    LanguageKey{"FORMATS", "KOALA"},  LanguageKey{"FORMATS", "LBM_IFF"},
    LanguageKey{"FORMATS", "MNG"},    LanguageKey{"FORMATS", "PBM"},
    LanguageKey{"FORMATS", "PBMRAW"}, LanguageKey{"FORMATS", "PCD"},
    LanguageKey{"FORMATS", "PCX"},    LanguageKey{"FORMATS", "PGM"},
    LanguageKey{"FORMATS", "PGMRAW"}, LanguageKey{"FORMATS", "PNG"},
    LanguageKey{"FORMATS", "PPM"},    LanguageKey{"FORMATS", "PPMRAW"},
    LanguageKey{"FORMATS", "RAS"},    LanguageKey{"FORMATS", "TARGA"},
    LanguageKey{"FORMATS", "TIFF"},   LanguageKey{"FORMATS", "WBMP"},
    LanguageKey{"FORMATS", "PSD"},    LanguageKey{"FORMATS", "CUT"},
    LanguageKey{"FORMATS", "XBM"},    LanguageKey{"FORMATS", "XPM"},
    LanguageKey{"FORMATS", "DDS"},    LanguageKey{"FORMATS", "GIF"},
    LanguageKey{"FORMATS", "WEBP"},   LanguageKey{"FORMATS", "HEIC"},
    LanguageKey{"FORMATS", "AVIF"},   LanguageKey{"FORMATS", "UNKNOWN"},
};
inline constexpr LanguageKey kFormatOther{"FORMATS", "Other"};

// Every key above but the table of format names, for the checks of the shipped language files.
inline constexpr std::array kPictureKeys{
    kDecoderNoPixels,        kDecoderUnreadable,     kDecoderNotConverted, kDecoderHeifUnreadable,
    kDecoderNoMemory,        kDecoderBrokenReply,    kDecoderTimedOut,     kDecoderSignal,
    kDecoderExitStatus,      kDecoderCancelled,      kDecoderNotFound,     kDecoderNotStarted,
    kDecoderUnknownFormat,   kDecoderClipUnreadable, kDecoderNoVideo,      kDecoderClipsNeedLinux,
    kDecoderNoSystemDecoder, kDecoderCrashed,        kFormatOther,
};

} // namespace tavrix::config::lang

#pragma once

#include "config/LanguageTexts.h"
#include "platform/Result.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::config {

namespace lang {
// Why a picture's header, a GIF or a file cannot be read, and why a picture cannot be scaled or
// encoded: the readers' own reasons, shown after the file's name. %1 a format's name or number.
inline constexpr LanguageKey kReaderNotAPicture{"READERS", "NotAPicture"};
inline constexpr LanguageKey kReaderEndsBeforeSize{"READERS", "EndsBeforeSize"};
inline constexpr LanguageKey kReaderGifEndsEarly{"READERS", "GifEndsEarly"};
inline constexpr LanguageKey kReaderGifNoImage{"READERS", "GifNoImage"};
inline constexpr LanguageKey kReaderBmpDepth{"READERS", "BmpDepth"};
inline constexpr LanguageKey kReaderBmpCompression{"READERS", "BmpCompression"};
inline constexpr LanguageKey kReaderBmpMasks{"READERS", "BmpMasks"};
inline constexpr LanguageKey kReaderBmpEmpty{"READERS", "BmpEmpty"};
inline constexpr LanguageKey kReaderBmpRowsInHeader{"READERS", "BmpRowsInHeader"};
inline constexpr LanguageKey kReaderBmpNoColourTable{"READERS", "BmpNoColourTable"};
inline constexpr LanguageKey kReaderBmpTruncated{"READERS", "BmpTruncated"};
inline constexpr LanguageKey kReaderBmpHeaderSize{"READERS", "BmpHeaderSize"};
inline constexpr LanguageKey kReaderBmpFileTooLarge{"READERS", "BmpFileTooLarge"};
inline constexpr LanguageKey kReaderBmpNotDecoded{"READERS", "BmpNotDecoded"};
inline constexpr LanguageKey kReaderPcxCorners{"READERS", "PcxCorners"};
inline constexpr LanguageKey kReaderIcoOutside{"READERS", "IcoOutside"};
inline constexpr LanguageKey kReaderIcoNoPixels{"READERS", "IcoNoPixels"};
inline constexpr LanguageKey kReaderWebpChunk{"READERS", "WebpChunk"};
inline constexpr LanguageKey kReaderJpegSegments{"READERS", "JpegSegments"};
inline constexpr LanguageKey kReaderHeifNoDescription{"READERS", "HeifNoDescription"};
inline constexpr LanguageKey kReaderHeifIncomplete{"READERS", "HeifIncomplete"};
inline constexpr LanguageKey kReaderHeifNoSize{"READERS", "HeifNoSize"};
inline constexpr LanguageKey kReaderNoSpraySize{"READERS", "NoSpraySize"};
inline constexpr LanguageKey kReaderNotScaled{"READERS", "NotScaled"};
inline constexpr LanguageKey kReaderTargaNotEncoded{"READERS", "TargaNotEncoded"};
inline constexpr LanguageKey kReaderNoFormatForExtension{"READERS", "NoFormatForExtension"};
inline constexpr LanguageKey kReaderNotEncoded{"READERS", "NotEncoded"};
inline constexpr LanguageKey kReaderGifColourTableCut{"READERS", "GifColourTableCut"};
inline constexpr LanguageKey kReaderGifTooLarge{"READERS", "GifTooLarge"};
inline constexpr LanguageKey kReaderGifNoFurtherFrame{"READERS", "GifNoFurtherFrame"};
inline constexpr LanguageKey kReaderNotAGif{"READERS", "NotAGif"};
inline constexpr LanguageKey kReaderGifNotAnimated{"READERS", "GifNotAnimated"};
inline constexpr LanguageKey kReaderAlreadyExists{"READERS", "AlreadyExists"};
inline constexpr LanguageKey kReaderNoImportNumberLeft{"READERS", "NoImportNumberLeft"};
// Named by platform's file readers as written there, which sit below the language files.
inline constexpr LanguageKey kReaderShorterWhileRead{"READERS", "ShorterWhileRead"};
inline constexpr LanguageKey kReaderLargerThan{"READERS", "LargerThan"};
inline constexpr LanguageKey kReaderIsFolder{"READERS", "IsFolder"};
inline constexpr LanguageKey kReaderNotRegular{"READERS", "NotRegular"};
// A file that cannot be opened or read: %1 the system's reason.
inline constexpr LanguageKey kReaderNotOpened{"READERS", "NotOpened"};
inline constexpr LanguageKey kReaderNotRead{"READERS", "NotRead"};
// Why a Steam file is not KeyValues text, named by platform's reader as written there.
inline constexpr LanguageKey kReaderKeyValuesNotClosed{"READERS", "KeyValuesNotClosed"};
inline constexpr LanguageKey kReaderKeyValuesStrayBrace{"READERS", "KeyValuesStrayBrace"};
inline constexpr LanguageKey kReaderKeyValuesOpenQuote{"READERS", "KeyValuesOpenQuote"};
inline constexpr LanguageKey kReaderKeyValuesNoName{"READERS", "KeyValuesNoName"};
inline constexpr LanguageKey kReaderKeyValuesTooDeep{"READERS", "KeyValuesTooDeep"};
inline constexpr LanguageKey kReaderKeyValuesNoValue{"READERS", "KeyValuesNoValue"};

inline constexpr std::array kReaderKeys{
    kReaderNotAPicture,
    kReaderEndsBeforeSize,
    kReaderGifEndsEarly,
    kReaderGifNoImage,
    kReaderBmpDepth,
    kReaderBmpCompression,
    kReaderBmpMasks,
    kReaderBmpEmpty,
    kReaderBmpRowsInHeader,
    kReaderBmpNoColourTable,
    kReaderBmpTruncated,
    kReaderBmpHeaderSize,
    kReaderPcxCorners,
    kReaderIcoOutside,
    kReaderIcoNoPixels,
    kReaderWebpChunk,
    kReaderJpegSegments,
    kReaderHeifNoDescription,
    kReaderHeifIncomplete,
    kReaderHeifNoSize,
    kReaderNoSpraySize,
    kReaderNotScaled,
    kReaderTargaNotEncoded,
    kReaderNoFormatForExtension,
    kReaderNotEncoded,
    kReaderGifColourTableCut,
    kReaderGifTooLarge,
    kReaderGifNoFurtherFrame,
    kReaderNotAGif,
    kReaderGifNotAnimated,
    kReaderAlreadyExists,
    kReaderNoImportNumberLeft,
    kReaderShorterWhileRead,
    kReaderLargerThan,
    kReaderIsFolder,
    kReaderNotRegular,
    kReaderNotOpened,
    kReaderNotRead,
    kReaderKeyValuesNotClosed,
    kReaderKeyValuesStrayBrace,
    kReaderKeyValuesOpenQuote,
    kReaderKeyValuesNoName,
    kReaderKeyValuesTooDeep,
    kReaderKeyValuesNoValue,
};

// Why a build, an import or the start failed, in the program's own words. The texture
// compiler's end: %1 the limit, the exit status, or the signal's number with %2 its name; the
// system's reason as %1 where it could not start.
inline constexpr LanguageKey kReasonCompilerStopped{"REASONS", "CompilerStopped"};
inline constexpr LanguageKey kReasonCompilerTimedOut{"REASONS", "CompilerTimedOut"};
inline constexpr LanguageKey kReasonCompilerTimedOutMs{"REASONS", "CompilerTimedOutMs"};
inline constexpr LanguageKey kReasonCompilerExitStatus{"REASONS", "CompilerExitStatus"};
inline constexpr LanguageKey kReasonCompilerSignal{"REASONS", "CompilerSignal"};
inline constexpr LanguageKey kReasonCompilerNotStarted{"REASONS", "CompilerNotStarted"};
// A logo folder outside the game folder (%1).
inline constexpr LanguageKey kReasonOutsideGameFolder{"REASONS", "OutsideGameFolder"};
// Failed system calls, %1 the system's reason: a folder not made (by platform's makeFolder too),
// a file where a folder should be, a picture not copied for an import, a size not taken; named by
// platform as written there: a program not started, a work tree not locked, a file not mapped into
// memory, a folder not listed.
inline constexpr LanguageKey kReasonFolderNotMade{"REASONS", "FolderNotMade"};
inline constexpr LanguageKey kReasonNotAFolder{"REASONS", "NotAFolder"};
inline constexpr LanguageKey kReasonNotCopiedIn{"REASONS", "NotCopiedIn"};
inline constexpr LanguageKey kReasonNotMeasured{"REASONS", "NotMeasured"};
inline constexpr LanguageKey kReasonNotStarted{"REASONS", "NotStarted"};
inline constexpr LanguageKey kReasonNotLocked{"REASONS", "NotLocked"};
inline constexpr LanguageKey kReasonNotMapped{"REASONS", "NotMapped"};
inline constexpr LanguageKey kReasonNotListed{"REASONS", "NotListed"};
// No home folder, named by platform as written there.
inline constexpr LanguageKey kReasonNoHome{"REASONS", "NoHome"};
// Named by platform's safe writing and copying as written there: a file that cannot be written,
// %1 the system's reason; a file not copied to %2, the system's reason as %1.
inline constexpr LanguageKey kReasonNotWritten{"REASONS", "NotWritten"};
inline constexpr LanguageKey kReasonNotCopiedTo{"REASONS", "NotCopiedTo"};
// A spray's file that the trash does not take (%1 the system's reason), named by platform as
// written there; a game's settings file changed while a game runs, or missing before the game's
// first start.
inline constexpr LanguageKey kReasonNotTrashed{"REASONS", "NotTrashed"};
inline constexpr LanguageKey kReasonGameRuns{"REASONS", "GameRuns"};
inline constexpr LanguageKey kReasonNoGameConfig{"REASONS", "NoGameConfig"};

inline constexpr std::array kReasonKeys{
    kReasonCompilerStopped,    kReasonCompilerTimedOut, kReasonCompilerTimedOutMs,
    kReasonCompilerExitStatus, kReasonCompilerSignal,   kReasonCompilerNotStarted,
    kReasonOutsideGameFolder,  kReasonFolderNotMade,    kReasonNotAFolder,
    kReasonNotCopiedIn,        kReasonNoHome,           kReasonNotStarted,
    kReasonNotMeasured,        kReasonNotLocked,        kReasonNotMapped,
    kReasonNotListed,          kReasonNotWritten,       kReasonNotCopiedTo,
    kReasonNotTrashed,         kReasonGameRuns,         kReasonNoGameConfig,
};
} // namespace lang

// A failure whose reason is the language file's text for `key`: `english` (with %1, %2 filled
// from `values`) for logs and where no language file is at hand.
platform::Failure keyedFailure(std::string file, const LanguageKey& key, std::string_view english,
                               std::vector<std::string> values = {}, int error = 0);

// A failed system call as a failure whose reason is the language file's text for `key` with the
// system's text for `error` as %1: "`english` (system text)" where no language file is at hand.
platform::Failure keyedSystemFailure(std::string file, const LanguageKey& key,
                                     std::string_view english, int error);

} // namespace tavrix::config

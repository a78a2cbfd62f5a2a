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

inline constexpr std::array kReaderKeys{
    kReaderNotAPicture,      kReaderEndsBeforeSize,
    kReaderGifEndsEarly,     kReaderGifNoImage,
    kReaderBmpDepth,         kReaderBmpCompression,
    kReaderBmpMasks,         kReaderBmpEmpty,
    kReaderBmpRowsInHeader,  kReaderBmpNoColourTable,
    kReaderBmpTruncated,     kReaderBmpHeaderSize,
    kReaderPcxCorners,       kReaderIcoOutside,
    kReaderIcoNoPixels,      kReaderWebpChunk,
    kReaderJpegSegments,     kReaderHeifNoDescription,
    kReaderHeifIncomplete,   kReaderHeifNoSize,
    kReaderNoSpraySize,      kReaderNotScaled,
    kReaderTargaNotEncoded,  kReaderNoFormatForExtension,
    kReaderNotEncoded,       kReaderGifColourTableCut,
    kReaderGifTooLarge,      kReaderGifNoFurtherFrame,
    kReaderNotAGif,          kReaderGifNotAnimated,
    kReaderAlreadyExists,    kReaderNoImportNumberLeft,
    kReaderShorterWhileRead, kReaderLargerThan,
    kReaderIsFolder,         kReaderNotRegular,
};
} // namespace lang

// A failure whose reason is the language file's text for `key`: `english` (with %1, %2 filled
// from `values`) for logs and where no language file is at hand.
platform::Failure keyedFailure(std::string file, const LanguageKey& key, std::string_view english,
                               std::vector<std::string> values = {}, int error = 0);

} // namespace tavrix::config

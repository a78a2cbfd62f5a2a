/*
 * Names each text of the message boxes, the progress window and the imports by its section and key
 * in language.ini. The constants are passed to languageText and the show functions. The keys lie
 * in three sections: MESSAGES, IMPORT and PROGRESS. kMessageKeys collects them and is joined into
 * lang::kAllKeys. A new key is covered by the checks of the language files only when it is also
 * added to that array.
 */
#pragma once

#include "config/LanguageKey.h"

#include <array>

namespace tavrix::config::lang {

// The texts of message boxes, of the progress window and of the imports.

// Captions of boxes that do not carry the program's name, and the read-only question.
inline constexpr LanguageKey kCaptionError{"MESSAGES", "Caption_Error"};
// Also the caption of the box that readOnlyQuestion builds.
inline constexpr LanguageKey kCaptionWarning{"MESSAGES", "Caption_Warning"};
// Its text takes the file's name as %1, which readOnlyQuestion fills.
inline constexpr LanguageKey kReadOnlyQuestion{"MESSAGES", "ReadOnlyQuestion"};
// Add: pictures refused for their size.
inline constexpr LanguageKey kNotAdded{"MESSAGES", "NotAdded"};
// The reader ignores case in both section and key, so a line picturetoolarge=... under [messages]
// would still match this key.
inline constexpr LanguageKey kPictureTooLarge{"MESSAGES", "PictureTooLarge"};
// Builds: refusals of the whole build, failures of one spray, and the summary afterwards.
inline constexpr LanguageKey kNoGameFolder{"MESSAGES", "NoGameFolder"};
// A key missing from the file gives an empty text, since languageText has no built-in fallback;
// the spelling here must match the shipped files.
inline constexpr LanguageKey kGameFolderMissing{"MESSAGES", "GameFolderMissing"};
inline constexpr LanguageKey kWorkTreeBusy{"MESSAGES", "WorkTreeBusy"};
inline constexpr LanguageKey kDriveFull{"MESSAGES", "DriveFull"};
inline constexpr LanguageKey kNoTexture{"MESSAGES", "NoTexture"};
inline constexpr LanguageKey kTooManyFrames{"MESSAGES", "TooManyFrames"};
inline constexpr LanguageKey kOverLimit{"MESSAGES", "OverLimit"};
inline constexpr LanguageKey kSmallerPicture{"MESSAGES", "SmallerPicture"};
inline constexpr LanguageKey kFewerFrames{"MESSAGES", "FewerFrames"};
// The constants are plain pairs of names, so two constants with the same section and key would
// read the same line.
inline constexpr LanguageKey kBuildStopped{"MESSAGES", "BuildStopped"};
inline constexpr LanguageKey kBuildStoppedNothingMade{"MESSAGES", "BuildStoppedNothingMade"};
inline constexpr LanguageKey kNothingMade{"MESSAGES", "NothingMade"};
inline constexpr LanguageKey kNotEverythingMade{"MESSAGES", "NotEverythingMade"};
inline constexpr LanguageKey kMade{"MESSAGES", "Made"};
inline constexpr LanguageKey kNotMade{"MESSAGES", "NotMade"};
// The command line's account of the fit it chose.
inline constexpr LanguageKey kFitChosen{"MESSAGES", "FitChosen"};
inline constexpr LanguageKey kFitNoneFits{"MESSAGES", "FitNoneFits"};
// Imports of animated GIFs and Half-Life 1 sprays.
inline constexpr LanguageKey kImportStopped{"IMPORT", "Stopped"};
inline constexpr LanguageKey kImportNoFrame{"IMPORT", "NoFrame"};
inline constexpr LanguageKey kImportFramesKept{"IMPORT", "FramesKept"};
inline constexpr LanguageKey kImportNotGif{"IMPORT", "NotGif"};
inline constexpr LanguageKey kImportNotAnimated{"IMPORT", "NotAnimated"};
// A clip longer than the import takes without asking: %1 its name, %2 its seconds, %3 the
// seconds taken when the player says Yes.
inline constexpr LanguageKey kImportLongClip{"IMPORT", "LongClip"};
// Like every key in this table, a missing or empty text here comes back as an empty string rather
// than an error.
inline constexpr LanguageKey kImportCopyFailed{"IMPORT", "CopyFailed"};
inline constexpr LanguageKey kImportDeleteFailed{"IMPORT", "DeleteFailed"};
inline constexpr LanguageKey kImportNoSpray{"IMPORT", "NoSpray"};
// The Half-Life 1 spray import's boxes.
inline constexpr LanguageKey kImportWadCaption{"IMPORT", "WadCaption"};
inline constexpr LanguageKey kImportWadFailedCaption{"IMPORT", "WadFailedCaption"};
inline constexpr LanguageKey kImportWadMalformed{"IMPORT", "WadMalformed"};
inline constexpr LanguageKey kImportWadHeaderId{"IMPORT", "WadHeaderId"};
inline constexpr LanguageKey kImportWadDirectory{"IMPORT", "WadDirectory"};
inline constexpr LanguageKey kImportWadFilepos{"IMPORT", "WadFilepos"};
inline constexpr LanguageKey kImportWadMipHeader{"IMPORT", "WadMipHeader"};
inline constexpr LanguageKey kImportWadMipSize{"IMPORT", "WadMipSize"};
inline constexpr LanguageKey kImportWadMipOffsets{"IMPORT", "WadMipOffsets"};
inline constexpr LanguageKey kImportWadMipPalette{"IMPORT", "WadMipPalette"};
inline constexpr LanguageKey kImportWadMipColours{"IMPORT", "WadMipColours"};
inline constexpr LanguageKey kImportWadOpen{"IMPORT", "WadOpen"};
inline constexpr LanguageKey kImportWadSize{"IMPORT", "WadSize"};
inline constexpr LanguageKey kImportWadView{"IMPORT", "WadView"};
inline constexpr LanguageKey kImportPcxSize{"IMPORT", "PcxSize"};
inline constexpr LanguageKey kImportPcxPalette{"IMPORT", "PcxPalette"};
inline constexpr LanguageKey kImportPcxIncomplete{"IMPORT", "PcxIncomplete"};
inline constexpr LanguageKey kImportPcxMemory{"IMPORT", "PcxMemory"};
// The progress window of builds and imports.
inline constexpr LanguageKey kProgressPicture{"PROGRESS", "Picture"};
inline constexpr LanguageKey kProgressFrame{"PROGRESS", "Frame"};
inline constexpr LanguageKey kProgressAnimation{"PROGRESS", "Animation"};
inline constexpr LanguageKey kProgressPreparingPicture{"PROGRESS", "PreparingPicture"};
inline constexpr LanguageKey kProgressPreparingFrame{"PROGRESS", "PreparingFrame"};
inline constexpr LanguageKey kProgressCompiling{"PROGRESS", "Compiling"};
inline constexpr LanguageKey kProgressInstalling{"PROGRESS", "Installing"};
// The reader removes one pair of enclosing quotes from a value, so a translator can keep blanks at
// the ends of a text by quoting it.
inline constexpr LanguageKey kProgressFramesWritten{"PROGRESS", "FramesWritten"};
inline constexpr LanguageKey kProgressReading{"PROGRESS", "Reading"};
inline constexpr LanguageKey kProgressImporting{"PROGRESS", "Importing"};
inline constexpr LanguageKey kProgressImportingSpray{"PROGRESS", "ImportingSpray"};
inline constexpr LanguageKey kProgressMeasuring{"PROGRESS", "Measuring"};
inline constexpr LanguageKey kProgressStopping{"PROGRESS", "Stopping"};
inline constexpr LanguageKey kProgressStoppingButton{"PROGRESS", "StoppingButton"};
// Each key added after this one must also appear in kMessageKeys below for the checks to see it.
inline constexpr LanguageKey kProgressElapsed{"PROGRESS", "Elapsed"};

// Every key above, for the checks of the shipped language files.
inline constexpr std::array kMessageKeys{
    kCaptionError,
    kCaptionWarning,
    kReadOnlyQuestion,
    kNotAdded,
    kPictureTooLarge,
    kNoGameFolder,
    kGameFolderMissing,
    kWorkTreeBusy,
    kDriveFull,
    kNoTexture,
    kTooManyFrames,
    kOverLimit,
    kSmallerPicture,
    kFewerFrames,
    kBuildStopped,
    kBuildStoppedNothingMade,
    kNothingMade,
    kNotEverythingMade,
    kMade,
    kNotMade,
    kFitChosen,
    kFitNoneFits,
    kImportStopped,
    kImportNoFrame,
    kImportFramesKept,
    kImportNotGif,
    kImportNotAnimated,
    kImportLongClip,
    kImportCopyFailed,
    kImportDeleteFailed,
    kImportNoSpray,
    kImportWadCaption,
    kImportWadFailedCaption,
    kImportWadMalformed,
    kImportWadHeaderId,
    kImportWadDirectory,
    kImportWadFilepos,
    kImportWadMipHeader,
    kImportWadMipSize,
    kImportWadMipOffsets,
    kImportWadMipPalette,
    kImportWadMipColours,
    kImportWadOpen,
    kImportWadSize,
    kImportWadView,
    kImportPcxSize,
    kImportPcxPalette,
    kImportPcxIncomplete,
    kImportPcxMemory,
    kProgressPicture,
    kProgressFrame,
    kProgressAnimation,
    kProgressPreparingPicture,
    kProgressPreparingFrame,
    kProgressCompiling,
    kProgressInstalling,
    kProgressFramesWritten,
    kProgressReading,
    kProgressImporting,
    kProgressImportingSpray,
    kProgressMeasuring,
    kProgressStopping,
    kProgressStoppingButton,
    kProgressElapsed,
};

} // namespace tavrix::config::lang

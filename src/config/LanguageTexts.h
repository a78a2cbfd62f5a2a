#pragma once

#include "config/IniFile.h"
#include "platform/Prompt.h"
#include "platform/Result.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tavrix::config {

// One text of language.ini, named by section and key.
struct LanguageKey {
    std::string_view section;
    std::string_view key;
};

namespace lang {
// Captions of the main dialog, in the order the dialog sets them.
inline constexpr LanguageKey kStaticAccSelect{"CONTROLS", "Static_AccSelect"};
inline constexpr LanguageKey kStaticGameSelect{"CONTROLS", "Static_GameSelect"};
inline constexpr LanguageKey kStaticFrameGroup{"CONTROLS", "Static_FrameGroup"};
inline constexpr LanguageKey kButtonAdd{"CONTROLS", "Button_Add"};
inline constexpr LanguageKey kButtonDel{"CONTROLS", "Button_Del"};
inline constexpr LanguageKey kButtonCreate{"CONTROLS", "Button_Create"};
inline constexpr LanguageKey kButtonInfo{"CONTROLS", "Button_Info"};
inline constexpr LanguageKey kButtonClose{"CONTROLS", "Button_Close"};
inline constexpr LanguageKey kCheckBoxAsAnimated{"CONTROLS", "CheckBox_AsAnimated"};
// Items of the add menu.
inline constexpr LanguageKey kMenuAddImages{"CONTROLS", "Menu_Add_AddImages"};
inline constexpr LanguageKey kMenuImportAnimatedGif{"CONTROLS", "Menu_Add_ImportAnimatedGif"};
inline constexpr LanguageKey kMenuImportFromHL1{"CONTROLS", "Menu_Add_ImportFromHL1"};
inline constexpr LanguageKey kMenuFitToSize{"CONTROLS", "Menu_Add_FitToSize"};
// Warnings.
inline constexpr LanguageKey kInitSteamPath{"ERROR", "InitSteamPath"};
inline constexpr LanguageKey kAddWrongSize{"ERROR", "AddWrongSize"};
inline constexpr LanguageKey kAddDifSize{"ERROR", "AddDifSize"};
inline constexpr LanguageKey kWrongSprayfileSize{"ERROR", "WrongSprayfileSize"};
inline constexpr LanguageKey kWrongAnifileSize{"ERROR", "WrongAnifileSize"};
// Start-up stops: the folder CustomTavrixDir names is missing (%1, in settings file %2); the
// player's own folder cannot be made (%1, with the reason %2); a settings file is there but cannot
// be read (%1, with the reason %2).
inline constexpr LanguageKey kCustomDirMissing{"ERROR", "CustomDirMissing"};
inline constexpr LanguageKey kPlayerDirNotMade{"ERROR", "PlayerDirNotMade"};
inline constexpr LanguageKey kSettingsUnreadable{"ERROR", "SettingsUnreadable"};
// Confirmations.
inline constexpr LanguageKey kSpraysDone{"STATUS", "SpraysDone"};
inline constexpr LanguageKey kAniSprayDone{"STATUS", "AniSprayDone"};
// Added to the confirmation: the pictures whose spray got another name; for a game whose setting
// that shows sprays is known, that setting (%1) and where to choose the spray; how a changed
// spray reaches a server.
inline constexpr LanguageKey kSprayNames{"STATUS", "SprayNames"};
inline constexpr LanguageKey kSpraysTurnedOff{"STATUS", "SpraysTurnedOff"};
inline constexpr LanguageKey kSprayChoice{"STATUS", "SprayChoice"};
inline constexpr LanguageKey kSprayRetry{"STATUS", "SprayRetry"};
// Captions of the information popup.
inline constexpr LanguageKey kStaticType{"INFOPOPUP", "Static_Type"};
inline constexpr LanguageKey kStaticWidth{"INFOPOPUP", "Static_Width"};
inline constexpr LanguageKey kStaticHeight{"INFOPOPUP", "Static_Height"};
inline constexpr LanguageKey kStaticSize{"INFOPOPUP", "Static_Size"};
inline constexpr LanguageKey kStaticNewSize{"INFOPOPUP", "Static_NewSize"};
// The fit window: frame sizes and steps that bring an animation under a limit.
inline constexpr LanguageKey kFitTitle{"FIT", "Title"};
inline constexpr LanguageKey kFitIntro{"FIT", "Intro"};
inline constexpr LanguageKey kFitLimit{"FIT", "Limit"};
inline constexpr LanguageKey kFitLimitEverywhere{"FIT", "LimitEverywhere"};
inline constexpr LanguageKey kFitLimitGames{"FIT", "LimitGames"};
inline constexpr LanguageKey kFitFrameSize{"FIT", "FrameSize"};
inline constexpr LanguageKey kFitStep{"FIT", "Step"};
inline constexpr LanguageKey kFitFrames{"FIT", "Frames"};
inline constexpr LanguageKey kFitBytes{"FIT", "Bytes"};
inline constexpr LanguageKey kFitSpeed{"FIT", "Speed"};
inline constexpr LanguageKey kFitPlaysAt{"FIT", "PlaysAt"};
inline constexpr LanguageKey kFitAsIs{"FIT", "AsIs"};
inline constexpr LanguageKey kFitNothingFits{"FIT", "NothingFits"};
inline constexpr LanguageKey kFitUseLine{"FIT", "UseLine"};
inline constexpr LanguageKey kFitBuildAsIs{"FIT", "BuildAsIs"};
inline constexpr LanguageKey kFitCancel{"FIT", "Cancel"};
// The fit window's page for single sprays: the pictures over the limit (%1 bytes), each fitted
// unless built as it is.
inline constexpr LanguageKey kFitSingleTitle{"FIT", "SingleTitle"};
inline constexpr LanguageKey kFitSingleIntro{"FIT", "SingleIntro"};
inline constexpr LanguageKey kFitPicture{"FIT", "Picture"};
inline constexpr LanguageKey kFitFitted{"FIT", "Fitted"};
inline constexpr LanguageKey kFitAsItIs{"FIT", "AsItIs"};
inline constexpr LanguageKey kFitCreate{"FIT", "Create"};

// Window texts beyond the captions: the main window's own menu, the open dialogs' filters and the
// buttons of message boxes.
inline constexpr LanguageKey kMenuAbout{"CONTROLS", "Menu_About"};
inline constexpr LanguageKey kFilterAllImages{"CONTROLS", "Filter_AllImages"};
inline constexpr LanguageKey kFilterAllFiles{"CONTROLS", "Filter_AllFiles"};
inline constexpr LanguageKey kFilterGif{"CONTROLS", "Filter_Gif"};
inline constexpr LanguageKey kFilterWad{"CONTROLS", "Filter_Wad"};
inline constexpr LanguageKey kButtonOk{"CONTROLS", "Button_Ok"};
inline constexpr LanguageKey kButtonYes{"CONTROLS", "Button_Yes"};
inline constexpr LanguageKey kButtonNo{"CONTROLS", "Button_No"};
inline constexpr LanguageKey kButtonCancel{"CONTROLS", "Button_Cancel"};
// The language of Qt's own windows, such as the open dialog ("ru", "pt_BR").
inline constexpr LanguageKey kQtLanguage{"CONTROLS", "Qt_Language"};
// Captions of boxes that do not carry the program's name, and the read-only question.
inline constexpr LanguageKey kCaptionError{"MESSAGES", "Caption_Error"};
inline constexpr LanguageKey kCaptionWarning{"MESSAGES", "Caption_Warning"};
inline constexpr LanguageKey kReadOnlyQuestion{"MESSAGES", "ReadOnlyQuestion"};
// Add: pictures refused for their size.
inline constexpr LanguageKey kNotAdded{"MESSAGES", "NotAdded"};
inline constexpr LanguageKey kPictureTooLarge{"MESSAGES", "PictureTooLarge"};
// Builds: refusals of the whole build, failures of one spray, and the summary afterwards.
inline constexpr LanguageKey kNoGameFolder{"MESSAGES", "NoGameFolder"};
inline constexpr LanguageKey kGameFolderMissing{"MESSAGES", "GameFolderMissing"};
inline constexpr LanguageKey kWorkTreeBusy{"MESSAGES", "WorkTreeBusy"};
inline constexpr LanguageKey kDriveFull{"MESSAGES", "DriveFull"};
inline constexpr LanguageKey kNoTexture{"MESSAGES", "NoTexture"};
inline constexpr LanguageKey kTooManyFrames{"MESSAGES", "TooManyFrames"};
inline constexpr LanguageKey kOverLimit{"MESSAGES", "OverLimit"};
inline constexpr LanguageKey kSmallerPicture{"MESSAGES", "SmallerPicture"};
inline constexpr LanguageKey kFewerFrames{"MESSAGES", "FewerFrames"};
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
inline constexpr LanguageKey kProgressFramesWritten{"PROGRESS", "FramesWritten"};
inline constexpr LanguageKey kProgressReading{"PROGRESS", "Reading"};
inline constexpr LanguageKey kProgressImporting{"PROGRESS", "Importing"};
inline constexpr LanguageKey kProgressImportingSpray{"PROGRESS", "ImportingSpray"};
inline constexpr LanguageKey kProgressMeasuring{"PROGRESS", "Measuring"};
inline constexpr LanguageKey kProgressStopping{"PROGRESS", "Stopping"};
inline constexpr LanguageKey kProgressStoppingButton{"PROGRESS", "StoppingButton"};
inline constexpr LanguageKey kProgressElapsed{"PROGRESS", "Elapsed"};
// Fading sprays: the add menu's item, the frame list's entry of a pair (%1 the near picture, %2
// the far one), the window that makes one, the popup's line, and the build's refusal of a level
// the spray does not have (%1 the level, %2 x %3 the spray's sides, %4 the deepest allowed).
inline constexpr LanguageKey kFadeMenu{"FADE", "Menu"};
inline constexpr LanguageKey kFadeEntry{"FADE", "Entry"};
inline constexpr LanguageKey kFadeTitle{"FADE", "Title"};
inline constexpr LanguageKey kFadeIntro{"FADE", "Intro"};
inline constexpr LanguageKey kFadeNear{"FADE", "Near"};
inline constexpr LanguageKey kFadeFar{"FADE", "Far"};
inline constexpr LanguageKey kFadeChoose{"FADE", "Choose"};
inline constexpr LanguageKey kFadeNone{"FADE", "None"};
inline constexpr LanguageKey kFadeLevel{"FADE", "Level"};
inline constexpr LanguageKey kFadeLevel1{"FADE", "Level1"};
inline constexpr LanguageKey kFadeLevel2{"FADE", "Level2"};
inline constexpr LanguageKey kFadeLevel3{"FADE", "Level3"};
inline constexpr LanguageKey kFadeLevel4{"FADE", "Level4"};
inline constexpr LanguageKey kFadePreview{"FADE", "Preview"};
inline constexpr LanguageKey kFadeShowsNear{"FADE", "ShowsNear"};
inline constexpr LanguageKey kFadeShowsFar{"FADE", "ShowsFar"};
inline constexpr LanguageKey kFadeNotRead{"FADE", "NotRead"};
inline constexpr LanguageKey kFadePopupFar{"FADE", "PopupFar"};
inline constexpr LanguageKey kFadeLevelBeyond{"FADE", "LevelBeyond"};

// The command line: a wrong command line (%1 the command, %2 what is wrong, %3 how the command is
// written) and each thing that can be wrong; the single build's fit of a picture over the limit.
inline constexpr LanguageKey kCliUsageError{"COMMANDLINE", "UsageError"};
inline constexpr LanguageKey kCliUnknownCommand{"COMMANDLINE", "UnknownCommand"};
inline constexpr LanguageKey kCliUnexpectedArgument{"COMMANDLINE", "UnexpectedArgument"};
inline constexpr LanguageKey kCliNoPicture{"COMMANDLINE", "NoPicture"};
inline constexpr LanguageKey kCliOneFile{"COMMANDLINE", "OneFile"};
inline constexpr LanguageKey kCliNeedsName{"COMMANDLINE", "NeedsName"};
inline constexpr LanguageKey kCliFrameSizeValues{"COMMANDLINE", "FrameSizeValues"};
inline constexpr LanguageKey kCliFitLimitBytes{"COMMANDLINE", "FitLimitBytes"};
inline constexpr LanguageKey kCliFitLimitSmallest{"COMMANDLINE", "FitLimitSmallest"};
inline constexpr LanguageKey kCliFrameSizeAnimatedOnly{"COMMANDLINE", "FrameSizeAnimatedOnly"};
inline constexpr LanguageKey kCliFitAnimatedOnly{"COMMANDLINE", "FitAnimatedOnly"};
inline constexpr LanguageKey kCliFitChoosesFrameSize{"COMMANDLINE", "FitChoosesFrameSize"};
inline constexpr LanguageKey kCliFitLimitNeedsFit{"COMMANDLINE", "FitLimitNeedsFit"};
inline constexpr LanguageKey kCliAsIsSingleOnly{"COMMANDLINE", "AsIsSingleOnly"};
inline constexpr LanguageKey kCliAsIsNoLimit{"COMMANDLINE", "AsIsNoLimit"};
inline constexpr LanguageKey kCliUnknownAccount{"COMMANDLINE", "UnknownAccount"};
inline constexpr LanguageKey kCliUnknownGame{"COMMANDLINE", "UnknownGame"};
inline constexpr LanguageKey kCliSingleFit{"COMMANDLINE", "SingleFit"};

// The command line's --help: its first lines (%1 how the program is called), then what each
// command and option does.
inline constexpr LanguageKey kCliHelpUsage{"COMMANDLINE", "HelpUsage"};
inline constexpr LanguageKey kCliHelpCommands{"COMMANDLINE", "HelpCommands"};
inline constexpr LanguageKey kCliHelpList{"COMMANDLINE", "HelpList"};
inline constexpr LanguageKey kCliHelpCreate{"COMMANDLINE", "HelpCreate"};
inline constexpr LanguageKey kCliHelpCreateAnimated{"COMMANDLINE", "HelpCreateAnimated"};
inline constexpr LanguageKey kCliHelpCreateFit{"COMMANDLINE", "HelpCreateFit"};
inline constexpr LanguageKey kCliHelpImportGif{"COMMANDLINE", "HelpImportGif"};
inline constexpr LanguageKey kCliHelpImportWad{"COMMANDLINE", "HelpImportWad"};
inline constexpr LanguageKey kCliHelpHelp{"COMMANDLINE", "HelpHelp"};
inline constexpr LanguageKey kCliHelpVersion{"COMMANDLINE", "HelpVersion"};
inline constexpr LanguageKey kCliHelpCreateFade{"COMMANDLINE", "HelpCreateFade"};
// What is wrong with --fade and --fade-level.
inline constexpr LanguageKey kCliFadeNeedsPicture{"COMMANDLINE", "FadeNeedsPicture"};
inline constexpr LanguageKey kCliFadeLevelNeedsLevel{"COMMANDLINE", "FadeLevelNeedsLevel"};
inline constexpr LanguageKey kCliFadeLevelNumber{"COMMANDLINE", "FadeLevelNumber"};
inline constexpr LanguageKey kCliFadeLevelWithoutFade{"COMMANDLINE", "FadeLevelWithoutFade"};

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

// The information popup's lines: a side in pixels with its spray's side, and the file's size in
// KB with one frame's predicted size.
inline constexpr LanguageKey kPixelLine{"INFOPOPUP", "PixelLine"};
inline constexpr LanguageKey kSizeLine{"INFOPOPUP", "SizeLine"};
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

inline constexpr std::array kAllKeys{kStaticAccSelect,
                                     kStaticGameSelect,
                                     kStaticFrameGroup,
                                     kButtonAdd,
                                     kButtonDel,
                                     kButtonCreate,
                                     kButtonInfo,
                                     kButtonClose,
                                     kCheckBoxAsAnimated,
                                     kMenuAddImages,
                                     kMenuImportAnimatedGif,
                                     kMenuImportFromHL1,
                                     kMenuFitToSize,
                                     kInitSteamPath,
                                     kAddWrongSize,
                                     kAddDifSize,
                                     kWrongSprayfileSize,
                                     kWrongAnifileSize,
                                     kCustomDirMissing,
                                     kPlayerDirNotMade,
                                     kSettingsUnreadable,
                                     kSpraysDone,
                                     kAniSprayDone,
                                     kSprayNames,
                                     kSpraysTurnedOff,
                                     kSprayChoice,
                                     kSprayRetry,
                                     kStaticType,
                                     kStaticWidth,
                                     kStaticHeight,
                                     kStaticSize,
                                     kStaticNewSize,
                                     kFitTitle,
                                     kFitIntro,
                                     kFitLimit,
                                     kFitLimitEverywhere,
                                     kFitLimitGames,
                                     kFitFrameSize,
                                     kFitStep,
                                     kFitFrames,
                                     kFitBytes,
                                     kFitSpeed,
                                     kFitPlaysAt,
                                     kFitAsIs,
                                     kFitNothingFits,
                                     kFitUseLine,
                                     kFitBuildAsIs,
                                     kFitCancel,
                                     kFitSingleTitle,
                                     kFitSingleIntro,
                                     kFitPicture,
                                     kFitFitted,
                                     kFitAsItIs,
                                     kFitCreate,

                                     kMenuAbout,
                                     kFilterAllImages,
                                     kFilterAllFiles,
                                     kFilterGif,
                                     kFilterWad,
                                     kButtonOk,
                                     kButtonYes,
                                     kButtonNo,
                                     kButtonCancel,
                                     kQtLanguage,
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
                                     kCliUsageError,
                                     kCliUnknownCommand,
                                     kCliUnexpectedArgument,
                                     kCliNoPicture,
                                     kCliOneFile,
                                     kCliNeedsName,
                                     kCliFrameSizeValues,
                                     kCliFitLimitBytes,
                                     kCliFitLimitSmallest,
                                     kCliFrameSizeAnimatedOnly,
                                     kCliFitAnimatedOnly,
                                     kCliFitChoosesFrameSize,
                                     kCliFitLimitNeedsFit,
                                     kCliAsIsSingleOnly,
                                     kCliAsIsNoLimit,
                                     kCliUnknownAccount,
                                     kCliUnknownGame,
                                     kCliSingleFit,
                                     kDecoderNoPixels,
                                     kDecoderUnreadable,
                                     kDecoderNotConverted,
                                     kDecoderHeifUnreadable,
                                     kDecoderNoMemory,
                                     kDecoderBrokenReply,
                                     kDecoderTimedOut,
                                     kDecoderSignal,
                                     kDecoderExitStatus,
                                     kDecoderCancelled,
                                     kDecoderNotFound,
                                     kDecoderNotStarted,
                                     kDecoderUnknownFormat,
                                     kPixelLine,
                                     kSizeLine,
                                     kFormatOther,
                                     kCliHelpUsage,
                                     kCliHelpCommands,
                                     kCliHelpList,
                                     kCliHelpCreate,
                                     kCliHelpCreateAnimated,
                                     kCliHelpCreateFit,
                                     kCliHelpImportGif,
                                     kCliHelpImportWad,
                                     kCliHelpHelp,
                                     kCliHelpVersion,
                                     kFadeMenu,
                                     kFadeEntry,
                                     kFadeTitle,
                                     kFadeIntro,
                                     kFadeNear,
                                     kFadeFar,
                                     kFadeChoose,
                                     kFadeNone,
                                     kFadeLevel,
                                     kFadeLevel1,
                                     kFadeLevel2,
                                     kFadeLevel3,
                                     kFadeLevel4,
                                     kFadePreview,
                                     kFadeShowsNear,
                                     kFadeShowsFar,
                                     kFadeNotRead,
                                     kFadePopupFar,
                                     kFadeLevelBeyond,
                                     kCliHelpCreateFade,
                                     kCliFadeNeedsPicture,
                                     kCliFadeLevelNeedsLevel,
                                     kCliFadeLevelNumber,
                                     kCliFadeLevelWithoutFade};
} // namespace lang

// The text of a key as the file holds it now (from memory while the file is unchanged); empty
// when the file, section or key is missing. There is no built-in fallback.
std::string languageText(const IniFile& languageReader, LanguageKey key);

// The text of a key with its placeholders %1, %2, ... filled in with the values, in order.
std::string languageText(const IniFile& languageReader, LanguageKey key,
                         std::initializer_list<std::string_view> values);

// Shows a text of section ERROR as a warning (exclamation icon) or of section STATUS as a plain
// confirmation, captioned with the program's name unless a caption is given.
void showLanguageWarning(platform::Prompt& prompt, const IniFile& languageReader, LanguageKey key,
                         platform::Owner owner = platform::Owner::MainWindow,
                         std::string_view caption = {});
// The read-only question about the file `name`, asked before it is deleted or replaced.
platform::Message readOnlyQuestion(const IniFile& languageReader, const std::string& name);

void showLanguageStatus(platform::Prompt& prompt, const IniFile& languageReader, LanguageKey key);

// A failure's reason in the language of the texts where it names its text there (its English
// reason when the file lacks that text), otherwise as it came.
std::string failureReason(const IniFile& languageReader, const platform::Failure& failure);
// "FILE: REASON" with that reason, or the reason alone when no file is concerned.
std::string failureLine(const IniFile& languageReader, const platform::Failure& failure);

} // namespace tavrix::config

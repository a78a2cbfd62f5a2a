#pragma once

#include "config/LanguageKey.h"

#include <array>

namespace tavrix::config::lang {

// The texts of the windows: the main dialog, its menus, the popup, the fit window and the fading
// spray window.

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
// A number of bytes (%1) after a spray's sides.
inline constexpr LanguageKey kFitByteCount{"FIT", "ByteCount"};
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

// The information popup's lines: a side in pixels with its spray's side, and the file's size in
// KB with one frame's predicted size.
inline constexpr LanguageKey kPixelLine{"INFOPOPUP", "PixelLine"};
inline constexpr LanguageKey kSizeLine{"INFOPOPUP", "SizeLine"};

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

// Every key above, for the checks of the shipped language files.
inline constexpr std::array kDialogKeys{
    kStaticAccSelect,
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
    kFitByteCount,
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
    kPixelLine,
    kSizeLine,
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
};

} // namespace tavrix::config::lang

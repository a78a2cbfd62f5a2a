#pragma once

#include "config/IniFile.h"
#include "platform/Prompt.h"

#include <array>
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
                                     kFitCreate};
} // namespace lang

// The text of a key, read from the file at this moment; empty when the file, section or key is
// missing. There is no built-in fallback.
std::string languageText(const IniFile& languageReader, LanguageKey key);

// Shows a text of section ERROR as a warning (exclamation icon) or of section STATUS as a plain
// confirmation, captioned with the program's name unless a caption is given.
void showLanguageWarning(platform::Prompt& prompt, const IniFile& languageReader, LanguageKey key,
                         platform::Owner owner = platform::Owner::MainWindow,
                         std::string_view caption = {});
void showLanguageStatus(platform::Prompt& prompt, const IniFile& languageReader, LanguageKey key);

} // namespace tavrix::config

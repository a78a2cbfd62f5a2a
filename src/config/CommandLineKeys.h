#pragma once

#include "config/LanguageKey.h"

#include <array>

namespace tavrix::config::lang {

// The command line: a wrong command line (%1 the command, %2 what is wrong, %3 how the command is
// written) and each thing that can be wrong; the single build's fit of a picture over the limit.
inline constexpr LanguageKey kCliUsageError{"COMMANDLINE", "UsageError"};
inline constexpr LanguageKey kCliUnknownCommand{"COMMANDLINE", "UnknownCommand"};
inline constexpr LanguageKey kCliUnexpectedArgument{"COMMANDLINE", "UnexpectedArgument"};
inline constexpr LanguageKey kCliNoPicture{"COMMANDLINE", "NoPicture"};
inline constexpr LanguageKey kCliOneFile{"COMMANDLINE", "OneFile"};
// A clip too long to import without --all (%1 its seconds, %2 the limit), and a wrong part of it.
inline constexpr LanguageKey kCliClipTooLong{"COMMANDLINE", "ClipTooLong"};
inline constexpr LanguageKey kCliClipRange{"COMMANDLINE", "ClipRange"};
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
// The sprays command: no spray %1 in the game %2; %1 moved to the trash; %1 made the spray of %2.
inline constexpr LanguageKey kCliUnknownSpray{"COMMANDLINE", "UnknownSpray"};
inline constexpr LanguageKey kCliSprayTrashed{"COMMANDLINE", "SprayTrashed"};
inline constexpr LanguageKey kCliSprayUsed{"COMMANDLINE", "SprayUsed"};

// The command line's --help: its first lines (%1 how the program is called), then what each
// command and option does.
inline constexpr LanguageKey kCliHelpUsage{"COMMANDLINE", "HelpUsage"};
inline constexpr LanguageKey kCliHelpCommands{"COMMANDLINE", "HelpCommands"};
inline constexpr LanguageKey kCliHelpList{"COMMANDLINE", "HelpList"};
inline constexpr LanguageKey kCliHelpSprays{"COMMANDLINE", "HelpSprays"};
inline constexpr LanguageKey kCliHelpCreate{"COMMANDLINE", "HelpCreate"};
inline constexpr LanguageKey kCliHelpCreateAnimated{"COMMANDLINE", "HelpCreateAnimated"};
inline constexpr LanguageKey kCliHelpCreateFit{"COMMANDLINE", "HelpCreateFit"};
inline constexpr LanguageKey kCliHelpImportGif{"COMMANDLINE", "HelpImportGif"};
inline constexpr LanguageKey kCliHelpImportWad{"COMMANDLINE", "HelpImportWad"};
inline constexpr LanguageKey kCliHelpHelp{"COMMANDLINE", "HelpHelp"};
inline constexpr LanguageKey kCliHelpVersion{"COMMANDLINE", "HelpVersion"};
inline constexpr LanguageKey kCliHelpCreateFade{"COMMANDLINE", "HelpCreateFade"};
inline constexpr LanguageKey kCliHelpCreateDryRun{"COMMANDLINE", "HelpCreateDryRun"};
// What is wrong with --fade and --fade-level.
inline constexpr LanguageKey kCliFadeNeedsPicture{"COMMANDLINE", "FadeNeedsPicture"};
inline constexpr LanguageKey kCliFadeLevelNeedsLevel{"COMMANDLINE", "FadeLevelNeedsLevel"};
inline constexpr LanguageKey kCliFadeLevelNumber{"COMMANDLINE", "FadeLevelNumber"};
inline constexpr LanguageKey kCliFadeLevelWithoutFade{"COMMANDLINE", "FadeLevelWithoutFade"};

// Every key above, for the checks of the shipped language files.
inline constexpr std::array kCommandLineKeys{
    kCliUsageError,
    kCliUnknownCommand,
    kCliUnexpectedArgument,
    kCliNoPicture,
    kCliOneFile,
    kCliClipTooLong,
    kCliClipRange,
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
    kCliUnknownSpray,
    kCliSprayTrashed,
    kCliSprayUsed,
    kCliHelpUsage,
    kCliHelpCommands,
    kCliHelpList,
    kCliHelpSprays,
    kCliHelpCreate,
    kCliHelpCreateAnimated,
    kCliHelpCreateFit,
    kCliHelpImportGif,
    kCliHelpImportWad,
    kCliHelpHelp,
    kCliHelpVersion,
    kCliHelpCreateFade,
    kCliHelpCreateDryRun,
    kCliFadeNeedsPicture,
    kCliFadeLevelNeedsLevel,
    kCliFadeLevelNumber,
    kCliFadeLevelWithoutFade,
};

} // namespace tavrix::config::lang

#pragma once

#include "config/IniFile.h"
#include "platform/Result.h"

#include <string>

namespace tavrix::config {

inline constexpr std::string_view kSettingsSection = "DEBUG";
inline constexpr std::string_view kUseCustomTavrixDir = "UseCustomTavrixDir";
inline constexpr std::string_view kCustomTavrixDir = "CustomTavrixDir";
inline constexpr std::string_view kUseCustomSteamDir = "UseCustomSteamDir";
inline constexpr std::string_view kCustomSteamDir = "CustomSteamDir";

// What the dialog remembers from one start to the next, in a section of its own: the account, the
// game, the folder the add menu last chose from, and the shape and format of the sprays.
inline constexpr std::string_view kRememberedSection = "REMEMBERED";
inline constexpr std::string_view kRememberedAccount = "Account";
inline constexpr std::string_view kRememberedGame = "Game";
inline constexpr std::string_view kRememberedAddFolder = "AddFolder";
inline constexpr std::string_view kRememberedShape = "Shape";
inline constexpr std::string_view kRememberedFormat = "Format";

// The folder the program works from and what its settings.ini says about Steam.
struct ProgramSetup {
    std::string programDirectory;
    IniFile languageReader; // bound to programDirectory + "/language.ini"
    bool useCustomSteamDir = false;
    std::string customSteamDir;
};

std::string settingsFilePath(const std::string& programDirectory);
std::string languageFilePath(const std::string& programDirectory);

// Chooses the program directory from `defaultDirectory` (the portable folder or the player's
// own folder): that folder, unless its settings.ini sets UseCustomTavrixDir and names a folder
// in CustomTavrixDir (relative to `defaultDirectory`, like every path of that file). The Steam
// keys come from the settings.ini of the directory chosen. A custom folder that does not exist
// fails with the language file's ERROR/CustomDirMissing text, naming it and the settings file.
platform::Result<ProgramSetup> chooseProgramDirectory(const std::string& defaultDirectory);

} // namespace tavrix::config

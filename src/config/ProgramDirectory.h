#pragma once

#include "config/IniFile.h"

#include <string>

namespace tavrix::config {

inline constexpr std::string_view kSettingsSection = "DEBUG";
inline constexpr std::string_view kUseCustomTavrixDir = "UseCustomTavrixDir";
inline constexpr std::string_view kCustomTavrixDir = "CustomTavrixDir";
inline constexpr std::string_view kUseCustomSteamDir = "UseCustomSteamDir";
inline constexpr std::string_view kCustomSteamDir = "CustomSteamDir";

// The folder the program works from and what its settings.ini says about Steam.
struct ProgramSetup {
    std::string programDirectory;
    IniFile languageReader; // bound to programDirectory + "/language.ini"
    bool useCustomSteamDir = false;
    std::string customSteamDir;
};

std::string settingsFilePath(const std::string& programDirectory);
std::string languageFilePath(const std::string& programDirectory);

// Chooses the program directory: the current directory, unless its settings.ini sets
// UseCustomTavrixDir, in which case CustomTavrixDir (defaulting to the current directory). The
// Steam keys come from the settings.ini of the directory chosen.
ProgramSetup chooseProgramDirectory(const std::string& currentDirectory);

} // namespace tavrix::config

#include "config/ProgramDirectory.h"

#include "platform/Paths.h"

namespace tavrix::config {

std::string settingsFilePath(const std::string& programDirectory) {
    return platform::joinPath(programDirectory, "settings.ini");
}

std::string languageFilePath(const std::string& programDirectory) {
    return platform::joinPath(programDirectory, "language.ini");
}

ProgramSetup chooseProgramDirectory(const std::string& currentDirectory) {
    ProgramSetup setup;
    setup.programDirectory = currentDirectory;
    IniFile settings(settingsFilePath(currentDirectory));

    if (settings.GetBool(kSettingsSection, kUseCustomTavrixDir, false)) {
        setup.programDirectory =
            settings.GetString(kSettingsSection, kCustomTavrixDir, currentDirectory);
        settings.SetPath(settingsFilePath(setup.programDirectory));
    }
    setup.languageReader.SetPath(languageFilePath(setup.programDirectory));

    setup.useCustomSteamDir = settings.GetBool(kSettingsSection, kUseCustomSteamDir, false);
    if (setup.useCustomSteamDir)
        setup.customSteamDir = settings.GetString(kSettingsSection, kCustomSteamDir);
    return setup;
}

} // namespace tavrix::config

#include "config/ProgramDirectory.h"

#include "config/LanguageTexts.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Utf8Path.h"

#include <filesystem>

namespace tavrix::config {

namespace {

// The folder a settings file names, relative to the file's own folder.
std::string relativeTo(const std::string& base, const std::string& path) {
    if (path.empty())
        return base;
    if (platform::isAbsolutePath(path))
        return path;
    return platform::joinPath(base, path);
}

// A settings file that is there but cannot be read would silently give the defaults: the
// player is told instead, in the language file's words where it has them.
platform::Outcome unreadableSettings(const IniFile& settings, const std::string& languageFile) {
    const platform::Outcome unreadable = settings.unreadable();
    if (!unreadable.failed())
        return {};
    const IniFile texts(languageFile);
    const std::string text =
        languageText(texts, lang::kSettingsUnreadable,
                     {unreadable->file, failureReason(texts, unreadable.failure())});
    if (text.empty())
        return unreadable;
    return platform::Failure{{}, text, unreadable->error};
}

bool isFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(platform::utf8Path(path), error);
}

} // namespace

std::string settingsFilePath(const std::string& programDirectory) {
    return platform::joinPath(programDirectory, "settings.ini");
}

std::string languageFilePath(const std::string& programDirectory) {
    return platform::joinPath(programDirectory, "language.ini");
}

platform::Result<ProgramSetup> chooseProgramDirectory(const std::string& defaultDirectory) {
    ProgramSetup setup;
    setup.programDirectory = defaultDirectory;
    IniFile settings(settingsFilePath(defaultDirectory));
    if (platform::Outcome unreadable =
            unreadableSettings(settings, languageFilePath(defaultDirectory));
        unreadable.failed())
        return unreadable.failure();

    if (settings.GetBool(kSettingsSection, kUseCustomTavrixDir, false)) {
        const std::string custom =
            relativeTo(defaultDirectory, settings.GetString(kSettingsSection, kCustomTavrixDir));
        if (!isFolder(custom)) {
            const IniFile language(languageFilePath(defaultDirectory));
            return platform::Failure{{},
                                     languageText(language, lang::kCustomDirMissing,
                                                  {custom, settingsFilePath(defaultDirectory)})};
        }
        setup.programDirectory = custom;
        settings.SetPath(settingsFilePath(setup.programDirectory));
    }
    setup.languageReader.SetPath(languageFilePath(setup.programDirectory));
    // Without its language file every text of the window would be empty: its own failure says
    // what is wrong, as no text of it can.
    if (platform::Outcome unreadable = setup.languageReader.unreadable(); unreadable.failed())
        return unreadable.failure();
    if (platform::Outcome unreadable =
            unreadableSettings(settings, languageFilePath(setup.programDirectory));
        unreadable.failed())
        return unreadable.failure();

    setup.useCustomSteamDir = settings.GetBool(kSettingsSection, kUseCustomSteamDir, false);
    if (setup.useCustomSteamDir)
        setup.customSteamDir = settings.GetString(kSettingsSection, kCustomSteamDir);
    return setup;
}

} // namespace tavrix::config

/*
 * Carries the steps that sprays' builds share. It checks the game folder, deletes and moves files
 * through the prompt-backed file operations, and writes the material. Every failure or size
 * warning is shown in a box and recorded in the report. Builders call prepareLogoFolder before
 * writing, then the other steps, and finish last; finish moves the report out.
 */
#include "build/BuildSteps.h"

#include "build/LogoFolder.h"
#include "build/MaterialFile.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/ProgramName.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace tavrix::build {

BuildSteps::BuildSteps(const BuildRequest& request, const config::IniFile& languageReader,
                       platform::Prompt& prompt)
    : request_(request), languageReader_(languageReader), prompt_(prompt), files_(prompt),
      work_(request.programDirectory),
      logoFolder_(sprayLogoFolder(request.gameFolder, request.logoFolder)) {}

bool BuildSteps::prepareLogoFolder() {
    // Without a game folder the logo folder would lie below the file system's root.
    if (request_.gameFolder.empty()) {
        // The failure names no file, since there is none to blame.
        refuse({{}, "No spray was made: the chosen account and game give no game folder."});
        return false;
    }
    std::error_code error;
    // Followed when it is a link: a game moved to another disk is often linked back.
    if (!std::filesystem::is_directory(request_.gameFolder, error)) {
        refuse({request_.gameFolder, "the game folder does not exist; no spray was made"});
        return false;
    }
    ensureLogoFolders(request_.gameFolder, logoFolder_);
    return true;
}

void BuildSteps::refuse(const platform::Failure& failure) {
    pictureFailed(failure);
}

void BuildSteps::pictureFailed(const platform::Failure& failure) {
    // The box belongs to the main window and carries the program's name as its caption, unlike
    // showError's "Error" box, which has no owner.
    prompt_.show({failure.line(), platform::programName(), platform::MessageIcon::Exclamation,
                  platform::Owner::MainWindow});
    report_.failures.push_back(failure);
}

void BuildSteps::showError(const std::string& file, const std::string& text) {
    prompt_.show({text, "Error", platform::MessageIcon::Error, platform::Owner::None});
    report_.failures.push_back({file, text});
}

void BuildSteps::warnSize(const std::string& file, std::int64_t size, std::int64_t limit,
                          config::LanguageKey key, std::string_view caption) {
    config::showLanguageWarning(prompt_, languageReader_, key, platform::Owner::MainWindow,
                                caption);
    // For example, a size of 130000 against 122880 is recorded as a failure, so the build counts
    // as incomplete.
    report_.failures.push_back({file, "the spray is " + std::to_string(size) +
                                          " bytes, more than the game's limit of " +
                                          std::to_string(limit)});
}

bool BuildSteps::installTexture(const std::string& compiled, const std::string& target,
                                const std::string& file) {
    // The old file goes first, so that the move puts the new one in its place; a failed move is
    // reported under `file`, which may differ from `target`.
    deleteFiles({target});
    if (!files_.Move(compiled, target)) {
        showError(file, files_.errorText);
        return false;
    }
    report_.installed.push_back(target);
    return true;
}

void BuildSteps::writeMaterial(const std::string& sprayName, const std::string& file) {
    const std::string material = sprayPath(sprayName, ".vmt");
    deleteFiles({material});
    const platform::Outcome failure =
        writeMaterialFile(material, logoTextureName(logoFolder_, sprayName));
    // A failure with EEXIST is neither shown nor recorded, so it leaves the build complete.
    if (failure && failure->error != EEXIST)
        showError(file, failure->line());
}

void BuildSteps::deleteFiles(std::initializer_list<std::string> files) {
    // Files only: a folder of a spray's name is the user's, and the move onto it then fails.
    for (const std::string& file : files) {
        // Paths that are missing or that are not regular files are skipped.
        if (platform::pathKind(file) == platform::PathKind::File)
            files_.Delete(file);
    }
}

std::string BuildSteps::sprayPath(const std::string& sprayName, std::string_view extension) const {
    return platform::joinPath(logoFolder_, sprayName + std::string(extension));
}

BuildReport BuildSteps::finish() {
    // Complete only when nothing was recorded, so size warnings count as well.
    report_.complete = report_.failures.empty();
    return std::move(report_);
}

} // namespace tavrix::build

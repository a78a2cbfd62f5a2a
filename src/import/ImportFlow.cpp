#include "import/ImportFlow.h"

#include "fileops/FileOperation.h"
#include "import/GifFrameSplitter.h"
#include "import/ImportFolder.h"
#include "import/Wad3Importer.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/ProgramName.h"

#include <cerrno>
#include <optional>

namespace tavrix::import {

namespace {

// The chosen file's name without its folder and without its last extension.
std::string nameWithoutExtension(const std::string& path) {
    const std::string_view name = platform::afterLastSeparator(path);
    return std::string(name.substr(0, name.rfind('.')));
}

void showError(platform::Prompt& prompt, const char* text) {
    prompt.show(
        {text, platform::programName(), platform::MessageIcon::None, platform::Owner::MainWindow});
}

// Copies the chosen file to "~temp.wad" in the program directory, or to "~temp1.wad" and so on
// when that name is taken: a file left from an earlier run, or the user's own, is never read
// or replaced. Nothing when the copy fails.
std::optional<std::string> copyToFreshTemporary(const std::string& chosenPath,
                                                const std::string& programDirectory) {
    constexpr int kAttempts = 1000;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string suffix = attempt == 0 ? "" : std::to_string(attempt);
        const std::string temporary =
            platform::joinPath(programDirectory, "~temp" + suffix + ".wad");
        const int error = platform::copyFileExclusive(chosenPath, temporary);
        if (error == EEXIST)
            continue;
        if (error != 0)
            return std::nullopt;
        // The copy keeps the chosen file's permissions; a read-only one would make deleting
        // our own copy ask the user.
        platform::makeWritable(temporary);
        return temporary;
    }
    return std::nullopt;
}

} // namespace

std::vector<std::string> importAnimatedGif(const std::string& chosenPath,
                                           const std::string& programDirectory,
                                           ImportCounter& counter) {
    GifFrameSplitter splitter(programDirectory, counter);
    splitter.title = nameWithoutExtension(chosenPath);
    splitter.loadFile(chosenPath);
    splitter.unload();
    std::vector<std::string> written;
    for (const std::string& path : splitter.writtenPaths) {
        if (platform::pathKind(path) == platform::PathKind::File)
            written.push_back(path);
    }
    return written;
}

std::vector<std::string> importHalfLifeSpray(const std::string& chosenPath,
                                             const std::string& programDirectory,
                                             ImportCounter& counter, platform::Prompt& prompt) {
    const std::optional<int> advanced = counter.advance();
    if (!advanced)
        return {};
    fileops::FileOperation fo(prompt);
    const std::optional<std::string> temporary = copyToFreshTemporary(chosenPath, programDirectory);
    if (!temporary)
        showError(prompt, "ERROR: fo.Copy(Source-File)");
    const std::string number = std::to_string(*advanced);
    bool imported = false;
    if (temporary) {
        // An absolute prefix instead of changing the process's current directory.
        imported = Wad3Importer(prompt).importFile(*temporary,
                                                   importFolderPath(programDirectory, ""), counter);
        if (!fo.Delete(*temporary))
            showError(prompt, "ERROR: fo.Delete(TMP-File in WorkingDir)");
    }
    if (!imported)
        return {};
    const std::string picture = importFolderPath(
        programDirectory, nameWithoutExtension(chosenPath) + "_i" + number + ".pcx");
    if (!fo.Move(importFolderPath(programDirectory, number + ".pcx"), picture))
        return {};
    return {picture};
}

} // namespace tavrix::import

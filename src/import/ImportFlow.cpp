#include "import/ImportFlow.h"

#include "fileops/FileOperation.h"
#include "import/GifFrameSplitter.h"
#include "import/ImportFolder.h"
#include "import/Wad3Importer.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/ProgramName.h"

#include <cerrno>
#include <cstddef>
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
// or replaced. The errno of the failed copy when there is none.
platform::Result<std::string> copyToFreshTemporary(const std::string& chosenPath,
                                                   const std::string& programDirectory) {
    constexpr int kAttempts = 1000;
    int error = EEXIST;
    for (int attempt = 0; attempt < kAttempts && error == EEXIST; ++attempt) {
        const std::string suffix = attempt == 0 ? "" : std::to_string(attempt);
        const std::string temporary =
            platform::joinPath(programDirectory, "~temp" + suffix + ".wad");
        error = platform::copyFileExclusive(chosenPath, temporary);
        if (error == 0) {
            // The copy keeps the chosen file's permissions; a read-only one would make deleting
            // our own copy ask the user.
            platform::makeWritable(temporary);
            return temporary;
        }
    }
    return platform::systemFailure(chosenPath, "cannot be copied into the program directory",
                                   error);
}

// The spray of the chosen file, read from a temporary copy that is deleted again.
platform::Result<std::vector<std::byte>> readSprayOf(const std::string& chosenPath,
                                                     const std::string& programDirectory,
                                                     platform::Prompt& prompt) {
    platform::Result<std::string> temporary = copyToFreshTemporary(chosenPath, programDirectory);
    if (!temporary.ok()) {
        showError(prompt, "ERROR: fo.Copy(Source-File)");
        return temporary.failure();
    }
    platform::Result<std::vector<std::byte>> picture =
        Wad3Importer(prompt).readSpray(temporary.value());
    if (!fileops::FileOperation(prompt).Delete(temporary.value()))
        showError(prompt, "ERROR: fo.Delete(TMP-File in WorkingDir)");
    if (!picture.ok())
        return platform::Failure{chosenPath, picture.failure().reason, picture.failure().error};
    if (picture.value().empty())
        return platform::Failure{chosenPath, "holds no spray picture", 0};
    return picture;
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

ImportResult importHalfLifeSpray(const std::string& chosenPath, const std::string& programDirectory,
                                 ImportCounter& counter, platform::Prompt& prompt) {
    // Each spray import takes its number first, whether or not it writes a picture.
    const std::optional<int> reserved = counter.advance();
    if (!reserved)
        return platform::Failure{chosenPath, kNoImportNumberLeft, EOVERFLOW};
    const platform::Result<std::vector<std::byte>> picture =
        readSprayOf(chosenPath, programDirectory, prompt);
    if (!picture.ok())
        return picture.failure();
    const std::string title = nameWithoutExtension(chosenPath);
    const auto pathOf = [&](int number) {
        return importFolderPath(programDirectory, title + "_i" + std::to_string(number) + ".pcx");
    };
    Wad3Importer writer(prompt);
    const auto write = [&](int number) {
        return writer.writePicture(pathOf(number), picture.value());
    };
    platform::Result<int> number = *reserved;
    if (platform::Outcome failure = write(*reserved)) {
        if (failure->error != EEXIST)
            return *failure;
        number = writeUnderFreeNumber(counter, chosenPath, write);
    }
    if (!number.ok())
        return number.failure();
    return std::vector<std::string>{pathOf(number.value())};
}

} // namespace tavrix::import

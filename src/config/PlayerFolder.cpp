/*
 * Makes sure the player's own program folder exists under the data home and is filled from the
 * installed defaults. An existing folder only has its work tree completed. A missing one is filled
 * in a staging folder with a unique name, then renamed into place without replacing anything, so a
 * half-filled folder never appears under the final name. When two starts race, the loser removes
 * its staging folder and uses the winner's folder.
 */
#include "config/PlayerFolder.h"

#include "config/ReaderTexts.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/Utf8Path.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace tavrix::config {

namespace {

// Parents are listed before their children, in the order makeWorkTree makes them one call at a
// time.
constexpr std::array kWorkTree{"convt",
                               "convt/hl2",
                               "convt/hl2/materialsrc",
                               "convt/hl2/materialsrc/animated",
                               "convt/hl2/materials",
                               "convt/hl2/materials/animated",
                               "convt/imports"};

platform::Outcome makeWorkTree(const std::string& folder) {
    for (const char* below : kWorkTree) {
        const std::string path = platform::joinPath(folder, below);
        platform::Outcome failure = platform::makeFolder(path);
        // EEXIST is accepted, so the tree can be completed inside an older folder; any other
        // failure stops at the first folder that fails.
        if (failure.failed() && failure->error != EEXIST)
            return failure;
    }
    return {};
}

platform::Outcome fillFolder(const std::string& staging, const PlayerFolderSources& sources) {
    const std::string& defaults = sources.defaultsFolder;
    // The first failed copy ends the filling; preparePlayerFolder then removes the staging folder.
    if (auto failure = platform::copyFileExclusive(platform::joinPath(defaults, "settings.ini"),
                                                   platform::joinPath(staging, "settings.ini"));
        failure.failed())
        return failure;
    if (auto failure = platform::copyFileExclusive(sources.languageFile,
                                                   platform::joinPath(staging, "language.ini"));
        failure.failed())
        return failure;
    const std::string languages = platform::joinPath(defaults, "languages");
    const std::string ownLanguages = platform::joinPath(staging, "languages");
    if (auto failure = platform::makeFolder(ownLanguages); failure.failed())
        return failure;
    const auto entries = platform::listFolder(languages);
    if (!entries.ok())
        return entries.failure();
    for (const platform::FolderEntry& entry : entries.value()) {
        // Only plain entries are copied: subfolders and the dot entries are skipped.
        if (entry.isFolder || entry.name == "." || entry.name == "..")
            continue;
        if (auto failure = platform::copyFileExclusive(
                entry.path, platform::joinPath(ownLanguages, entry.name));
            failure.failed())
            return failure;
    }
    return makeWorkTree(staging);
}

// Makes the data home with all its missing parents. The error_code form reports a failure instead
// of throwing, and the error becomes an errno for the failure that names its text.
platform::Outcome makeParents(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(platform::utf8Path(folder), error);
    if (error)
        return keyedSystemFailure(folder, lang::kReasonFolderNotMade, "cannot be made",
                                  platform::errnoOf(error));
    return {};
}

} // namespace

platform::Result<std::string> preparePlayerFolder(const PlayerFolderSources& sources) {
    const std::string target = platform::joinPath(sources.dataHome, "tavrix");
    const platform::Result<platform::PathKind> readKind = platform::readPathKind(target);
    if (!readKind.ok())
        return readKind.failure();
    const platform::PathKind kind = readKind.value();
    // An existing folder keeps its contents; only missing work folders are added, so the player's
    // edited settings survive.
    if (kind == platform::PathKind::Folder) {
        if (auto failure = makeWorkTree(target); failure.failed())
            return failure.failure();
        return target;
    }
    if (kind == platform::PathKind::File)
        return keyedSystemFailure(target, lang::kReasonNotAFolder, "is not a folder", ENOTDIR);

    // For any other kind, the data home is made first, so that the staging folder can be made
    // beside the target in the same folder.
    if (auto failure = makeParents(sources.dataHome); failure.failed())
        return failure.failure();
    const platform::Result<std::string> made =
        platform::makeUniqueFolder(platform::joinPath(sources.dataHome, ".tavrix-new-"));
    if (!made.ok())
        return keyedSystemFailure(target, lang::kReasonFolderNotMade, "cannot be made",
                                  made.failure().error);
    const std::string& staging = made.value();
    platform::Outcome failure = fillFolder(staging, sources);
    if (!failure.failed()) {
        // The rename fails rather than overwrite a target that has appeared since its kind was
        // read.
        const platform::Outcome moved = platform::renameNoReplace(staging, target);
        if (!moved.failed())
            return target;
        // Another start made it meanwhile: that one is as good as ours.
        if (platform::pathKind(target) != platform::PathKind::Folder)
            failure = keyedSystemFailure(target, lang::kReasonFolderNotMade, "cannot be made",
                                         moved->error);
    }
    // Reached after any failure and after losing the race. Errors of the removal are ignored,
    // since the result does not depend on it.
    std::error_code ignored;
    std::filesystem::remove_all(platform::utf8Path(staging),
                                ignored); // only what this start put there
    if (failure.failed())
        return failure.failure();
    return target;
}

} // namespace tavrix::config

/*
 * Finds the folders Steam keeps games in, starting from the Steam path and adding those named in
 * two libraryfolders.vdf files and in config.vdf. The helpers only append paths to one shared
 * list, so the order in which findLibraries reads the files sets the order of the result. Each
 * collected path is then resolved to its real folder, and paths that do not exist or repeat one
 * already kept are dropped.
 */
#include "steam/SteamLibraries.h"

#include "platform/KeyValuesFile.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/Utf8Path.h"
#include "steam/SteamFolders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tavrix::steam {

namespace {

using platform::KeyValuesEntry;

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // Only the first prefix.size() characters are compared, so "baseinstallfolder_2" matches in
    // any case.
    return text.size() >= prefix.size() &&
           platform::equalsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// Steam writes its libraries' paths absolute; any other would depend on the current directory.
void addAbsolute(const std::string& path, std::vector<std::string>& paths) {
    if (platform::isAbsolutePath(path))
        paths.push_back(path);
}

// libraryfolders.vdf: since mid-2021 numbered blocks, each with a "path"; before that numbered
// values that are the paths themselves.
void addFromLibraryFolders(const std::string& file, std::vector<std::string>& paths) {
    const platform::Result<KeyValuesEntry> root = platform::readKeyValuesFile(file);
    // A file that cannot be read and a file without a libraryfolders entry both end here, so a
    // broken file adds nothing.
    const KeyValuesEntry* folders = root.ok() ? root.value().child("libraryfolders") : nullptr;
    if (!folders || !folders->isBlock)
        return;
    for (const KeyValuesEntry& entry : folders->children) {
        // Only numbered entries name libraries; entries with any other name are skipped.
        if (!platform::isAllDigits(entry.name))
            continue;
        // A plain value is the older format and is itself the path; a block is the newer one and
        // holds it under "path".
        if (!entry.isBlock) {
            addAbsolute(entry.value, paths);
        } else if (const KeyValuesEntry* path = entry.child("path"); path && !path->isBlock) {
            addAbsolute(path->value, paths);
        }
    }
}

// Older Steam kept further libraries as BaseInstallFolder_N values in config.vdf.
void addFromConfig(const std::string& file, std::vector<std::string>& paths) {
    const platform::Result<KeyValuesEntry> root = platform::readKeyValuesFile(file);
    // The nested blocks must all exist; a gap anywhere yields nullptr and nothing is added.
    const KeyValuesEntry* steam =
        root.ok() ? root.value().find({"InstallConfigStore", "Software", "Valve", "Steam"})
                  : nullptr;
    if (!steam || !steam->isBlock)
        return;
    for (const KeyValuesEntry& entry : steam->children) {
        if (!entry.isBlock && startsWithIgnoringCase(entry.name, "BaseInstallFolder_"))
            addAbsolute(entry.value, paths);
    }
}

// The real path of an existing folder; nothing otherwise.
std::optional<std::string> resolvedFolder(std::string_view path) {
    std::error_code ec;
    // canonical fails on a missing path, which drops it, and resolves links so that two names of
    // one folder give the same text.
    const auto resolved = std::filesystem::canonical(platform::utf8Path(path), ec);
    if (ec || !std::filesystem::is_directory(resolved, ec))
        return std::nullopt;
    return platform::utf8Text(resolved);
}

} // namespace

std::vector<std::string> findLibraries(std::string_view steamPath) {
    if (steamPath.empty())
        return {};
    const std::string config = platform::joinPath(steamPath, "config");
    // Steam's own folder is seeded first, so it leads the list even when no file names it.
    std::vector<std::string> named{std::string(steamPath)};
    addFromLibraryFolders(platform::joinPath(steamAppsFolder(steamPath), "libraryfolders.vdf"),
                          named);
    addFromLibraryFolders(platform::joinPath(config, "libraryfolders.vdf"), named);
    addFromConfig(platform::joinPath(config, "config.vdf"), named);

    std::vector<std::string> libraries;
    // The first occurrence is kept; if one named path is a link to another, both resolve to one
    // string and only the earlier stays.
    for (const std::string& path : named) {
        std::optional<std::string> library = resolvedFolder(path);
        if (library && std::find(libraries.begin(), libraries.end(), *library) == libraries.end())
            libraries.push_back(std::move(*library));
    }
    return libraries;
}

} // namespace tavrix::steam

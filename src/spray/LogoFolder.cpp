/*
 * Makes the chain of folders from the game folder down to the logo folder, one level at a time,
 * and derives the backslashed texture name a material uses. Both rely on below(), a plain prefix
 * comparison, so the paths must be spelled alike, with no trailing separator on the folder.
 */
#include "spray/LogoFolder.h"

#include "config/ReaderTexts.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "steam/SteamFolders.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

namespace tavrix::spray {

namespace {

// What of `path` lies below `folder`; nothing when it does not lie below it.
std::optional<std::string_view> below(std::string_view path, std::string_view folder) {
    // The separator in the prefix keeps a sibling such as "game2" from counting as lying below
    // "game".
    const std::string prefix = std::string(folder) + platform::kSeparator;
    if (!path.starts_with(prefix))
        return std::nullopt;
    return path.substr(prefix.size());
}

platform::Outcome ensureFolder(const std::string& folder) {
    platform::Outcome failure = platform::makeFolder(folder);
    std::error_code ec;
    // A link to a folder serves as well as the folder.
    if (!failure.failed() ||
        (failure->error == EEXIST && std::filesystem::is_directory(folder, ec)))
        return {};
    // A file or other non-folder holding the name is reported as "not a directory" rather than as
    // already existing.
    if (failure->error == EEXIST)
        return config::keyedSystemFailure(folder, config::lang::kReasonFolderNotMade,
                                          "cannot be made", ENOTDIR);
    return failure;
}

} // namespace

platform::Outcome ensureLogoFolders(std::string_view gameFolder, std::string_view logoFolder) {
    std::optional<std::string_view> rest = below(logoFolder, gameFolder);
    if (!rest)
        return config::keyedFailure(std::string(logoFolder), config::lang::kReasonOutsideGameFolder,
                                    "does not lie in the game folder %1",
                                    {std::string(gameFolder)});
    std::string folder(gameFolder);
    while (!rest->empty()) {
        // With no separator left, npos is clamped to the rest's length, so the last part is taken
        // whole: "materials/vgui/logos" makes "materials", then "materials/vgui", then the full
        // path.
        const std::size_t end = std::min(rest->find(platform::kSeparator), rest->size());
        folder = platform::joinPath(folder, rest->substr(0, end));
        if (auto failure = ensureFolder(folder); failure.failed())
            return failure;
        rest->remove_prefix(std::min(end + 1, rest->size()));
    }
    return {};
}

std::string logoTextureName(std::string_view gameFolder, std::string_view logoFolder,
                            std::string_view sprayName) {
    const std::string logos = platform::joinPath(gameFolder, steam::kLogoPath);
    std::string name;
    // A logo folder that is the logos folder itself, or lies outside it, gives the bare spray
    // name.
    if (const std::optional<std::string_view> deeper = below(logoFolder, logos)) {
        // The game reads the material's path with backslashes.
        for (const char c : *deeper)
            name.push_back(c == platform::kSeparator ? '\\' : c);
        name.push_back('\\');
    }
    return name.append(sprayName);
}

} // namespace tavrix::spray

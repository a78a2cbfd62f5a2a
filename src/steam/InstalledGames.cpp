/*
 * Finds which known spray games Steam has installed by reading each library's app manifests.
 * findInstalledGames walks the libraries in order. For each game of the spray games table not
 * found yet, readInstalledGame parses steamapps/appmanifest_<id>.acf, checks StateFlags, name and
 * installdir, and confirms the game folder exists. The first library holding a game wins, and the
 * result follows library order, then table order.
 */
#include "steam/InstalledGames.h"

#include "platform/KeyValuesFile.h"
#include "platform/Paths.h"
#include "platform/Utf8Path.h"
#include "steam/SprayGames.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

namespace tavrix::steam {

namespace {

using platform::joinPath;
using platform::KeyValuesEntry;

// Steam's StateFlags bit for a game that is fully installed.
constexpr std::uint64_t kFullyInstalled = 4;

std::string_view textValue(const KeyValuesEntry& block, std::string_view name) {
    const KeyValuesEntry* entry = block.child(name);
    // A missing key and a key that holds a block both read as empty, which the callers treat as
    // absent.
    return entry && !entry->isBlock ? std::string_view(entry->value) : std::string_view();
}

bool isFullyInstalled(std::string_view stateFlags) {
    std::uint64_t flags = 0;
    const auto [end, error] =
        std::from_chars(stateFlags.data(), stateFlags.data() + stateFlags.size(), flags);
    // The whole text must be a number with bit 4 set. "4" and "6" pass; "1026" (1024 + 2), "4x"
    // and an empty value fail.
    return error == std::errc() && end == stateFlags.data() + stateFlags.size() &&
           (flags & kFullyInstalled) != 0;
}

// A folder below common/ that cannot lead out of it: not empty, not absolute, no "..", and no
// zero byte, which would cut the path short when it reaches the system.
bool isInsideLibrary(std::string_view installDir) {
    if (installDir.empty() || platform::isAbsolutePath(installDir) ||
        installDir.find('\0') != std::string_view::npos)
        return false;
    for (;;) {
        const auto pos = installDir.find_first_of(platform::kSeparators);
        // Each component between separators is checked, so "../x" and "a/../b" are refused while
        // "a/" and "..." pass.
        if (installDir.substr(0, pos) == "..")
            return false;
        if (pos == std::string_view::npos)
            return true;
        installDir.remove_prefix(pos + 1);
    }
}

std::optional<InstalledGame> readInstalledGame(const std::string& steamApps,
                                               const SprayGame& game) {
    const std::string manifest =
        joinPath(steamApps, "appmanifest_" + std::to_string(game.appId) + ".acf");
    const platform::Result<KeyValuesEntry> root = platform::readKeyValuesFile(manifest);
    const KeyValuesEntry* state = root.ok() ? root.value().child("AppState") : nullptr;
    if (!state || !state->isBlock || !isFullyInstalled(textValue(*state, "StateFlags")))
        return std::nullopt;
    const std::string_view name = textValue(*state, "name");
    const std::string_view installDir = textValue(*state, "installdir");
    if (name.empty() || !isInsideLibrary(installDir))
        return std::nullopt;

    // steamapps/common is matched in any case on disk; installdir and the mod folder are joined as
    // they are.
    const std::string common = platform::joinFolderIgnoringCase(steamApps, "common");
    InstalledGame installed{
        std::string(name), joinPath(joinPath(common, installDir), game.modFolder), {}, game.appId};
    std::error_code ec;
    // The error_code overload keeps a filesystem error from throwing, and such an error counts as
    // the folder being absent. logoFolder is set only once the game folder is known to exist.
    if (!std::filesystem::is_directory(platform::utf8Path(installed.gameFolder), ec))
        return std::nullopt;
    installed.logoFolder = joinPath(installed.gameFolder, game.logoFolder);
    return installed;
}

} // namespace

std::vector<InstalledGame> findInstalledGames(std::span<const std::string> libraries) {
    std::vector<InstalledGame> installed;
    std::vector<std::uint32_t> found;
    for (const std::string& library : libraries) {
        const std::string steamApps = platform::joinFolderIgnoringCase(library, "steamapps");
        for (const SprayGame& game : sprayGames()) {
            // A game already taken from an earlier library is not read again.
            if (std::find(found.begin(), found.end(), game.appId) != found.end())
                continue;
            if (std::optional<InstalledGame> one = readInstalledGame(steamApps, game)) {
                installed.push_back(std::move(*one));
                found.push_back(game.appId);
            }
        }
    }
    return installed;
}

} // namespace tavrix::steam

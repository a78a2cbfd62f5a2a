/*
 * Implements the registry interface over Steam's registry.vdf on Linux. The constructor reads the
 * file once and looks up Steam's folder once, and both are kept for the object's life. canOpen and
 * value map a hive and a backslash key to a block path in the file. For the local-machine install
 * key they fall back to the found folder. With no file, or an unreadable one, only that fallback
 * answers.
 */
#include "steam/SteamRegistry.h"

#include "platform/KeyValuesFile.h"
#include "platform/Paths.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace tavrix::steam {

using namespace platform;

namespace {

// ~/.steam/registry.vdf, or where that is missing the one Flatpak's Steam keeps in its sandbox.
std::string registryFilePath(const std::string& homeDirectory) {
    const std::string path = joinPath(homeDirectory, ".steam/registry.vdf");
    std::error_code ec;
    // An error from exists counts as missing, which moves the lookup on to the Flatpak file.
    if (std::filesystem::exists(path, ec))
        return path;
    // This is returned even when it does not exist; the read then fails and the registry holds no
    // keys.
    return joinPath(homeDirectory, ".var/app/com.valvesoftware.Steam/.steam/registry.vdf");
}

// A registry file that cannot be read holds no keys, as a missing one.
std::optional<KeyValuesEntry> readRegistryFile(const std::string& homeDirectory) {
    Result<KeyValuesEntry> root = readKeyValuesFile(registryFilePath(homeDirectory));
    if (!root.ok())
        return std::nullopt;
    return std::move(root.value());
}

// "Registry", the hive's block name, then the parts of key split at its backslashes.
std::vector<std::string_view> blockPath(Hive hive, std::string_view key) {
    // Every hive but LocalMachine maps to HKCU. For example, HKCU with "Software\\Valve\\Steam"
    // gives {"Registry","HKCU","Software","Valve","Steam"}.
    std::vector<std::string_view> path{"Registry", hive == Hive::LocalMachine ? "HKLM" : "HKCU"};
    for (;;) {
        const auto pos = key.find('\\');
        // When no backslash is left, pos is npos and substr takes the rest of the key as the last
        // part.
        path.push_back(key.substr(0, pos));
        if (pos == std::string_view::npos)
            return path;
        key.remove_prefix(pos + 1);
    }
}

} // namespace

SteamRegistry::SteamRegistry(std::string homeDirectory) {
    // An empty home leaves file_ and steamFolder_ empty, so no key opens and no value is found.
    if (homeDirectory.empty())
        return;
    file_ = readRegistryFile(homeDirectory);
    steamFolder_ = findSteamFolder(homeDirectory);
}

SteamRegistry SteamRegistry::forCurrentUser() {
    // With HOME unset, the registry is built from an empty home and finds nothing.
    const char* home = std::getenv("HOME");
    return SteamRegistry(home ? home : "");
}

std::optional<std::string> SteamRegistry::findSteamFolder(const std::string& homeDirectory) {
    const std::array<std::string, 6> candidates{
        joinPath(homeDirectory, ".steam/root"),
        joinPath(homeDirectory, ".steam/steam"),
        joinPath(homeDirectory, ".local/share/Steam"),
        joinPath(homeDirectory, ".steam/debian-installation"), // Debian's and Ubuntu's package
        joinPath(homeDirectory, ".var/app/com.valvesoftware.Steam/.local/share/Steam"), // Flatpak
        joinPath(homeDirectory, "snap/steam/common/.local/share/Steam")};               // Snap
    for (const std::string& candidate : candidates) {
        std::error_code ec;
        const auto resolved = std::filesystem::canonical(candidate, ec); // fails on a loop
        if (!ec && std::filesystem::is_directory(resolved, ec))
            return resolved.string();
    }
    return std::nullopt;
}

const KeyValuesEntry* SteamRegistry::findKey(Hive hive, std::string_view key) const {
    if (!file_)
        return nullptr;
    const KeyValuesEntry* entry = file_->find(blockPath(hive, key));
    // A key that names a plain value rather than a block counts as missing.
    return entry && entry->isBlock ? entry : nullptr;
}

bool SteamRegistry::isSteamInstallKey(Hive hive, std::string_view key) const {
    // The key name is compared case-insensitively, and the fallback needs a found Steam folder.
    return hive == Hive::LocalMachine && equalsIgnoringCase(key, kSteamInstallKey) &&
           steamFolder_.has_value();
}

bool SteamRegistry::canOpen(Hive hive, std::string_view key) const {
    return findKey(hive, key) || isSteamInstallKey(hive, key);
}

std::optional<std::string> SteamRegistry::value(Hive hive, std::string_view key,
                                                std::string_view name) const {
    if (const KeyValuesEntry* block = findKey(hive, key)) {
        const KeyValuesEntry* entry = block->child(name);
        // A value stored in the file wins over the fallback; a sub-block of that name is not a
        // value.
        if (entry && !entry->isBlock)
            return entry->value;
    }
    // Steam on Linux keeps no InstallPath of its own: its folder stands in.
    if (isSteamInstallKey(hive, key) && equalsIgnoringCase(name, kSteamInstallValue))
        return steamFolder_;
    return std::nullopt;
}

} // namespace tavrix::steam

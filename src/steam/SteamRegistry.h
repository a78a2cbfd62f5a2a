#pragma once

#include "platform/KeyValues.h"
#include "platform/Registry.h"

#include <optional>
#include <string>

namespace tavrix::steam {

// The registry as Steam keeps it on Linux: the file ~/.steam/registry.vdf (Flatpak's Steam keeps
// it in its sandbox, read where the usual one is missing), whose block
// Registry/HKLM/... holds the local-machine keys and Registry/HKCU/... the current user's. Where
// the file has no local-machine Steam key, that key still opens when Steam's folder is found in
// one of its usual places, and its InstallPath is that folder.
class SteamRegistry : public platform::Registry {
public:
    // Reads the file below homeDirectory once; an empty homeDirectory finds nothing.
    explicit SteamRegistry(std::string homeDirectory);

    // The registry of the user named by $HOME.
    static SteamRegistry forCurrentUser();

    bool canOpen(platform::Hive hive, std::string_view key) const override;
    std::optional<std::string> value(platform::Hive hive, std::string_view key,
                                     std::string_view name) const override;

    // Steam's folder with links resolved: the first of ~/.steam/root, ~/.steam/steam,
    // ~/.local/share/Steam, Debian's package, the Flatpak and the Snap install that is a folder; a
    // looping link counts as missing.
    static std::optional<std::string> findSteamFolder(const std::string& homeDirectory);

private:
    const platform::KeyValuesEntry* findKey(platform::Hive hive, std::string_view key) const;
    bool isSteamInstallKey(platform::Hive hive, std::string_view key) const;

    std::optional<platform::KeyValuesEntry> file_;
    std::optional<std::string> steamFolder_;
};

} // namespace tavrix::steam

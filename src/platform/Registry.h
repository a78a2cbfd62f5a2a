#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavrix::platform {

enum class Hive { LocalMachine, CurrentUser };

// The keys and values the program reads: Steam's install path and its language.
inline constexpr std::string_view kSteamInstallKey = "SOFTWARE\\Valve\\Steam";
inline constexpr std::string_view kSteamInstallValue = "InstallPath";
inline constexpr std::string_view kSteamUserKey = "Software\\Valve\\Steam";
inline constexpr std::string_view kSteamLanguageValue = "Language";
inline constexpr std::string_view kSteamPathValue = "SteamPath";

// The read-only registry the program needs: text values under keys written the Windows way
// ("SOFTWARE\Valve\Steam", names without case).
class Registry {
public:
    virtual ~Registry() = default;

    // Whether the key exists (and may be read).
    virtual bool canOpen(Hive hive, std::string_view key) const = 0;

    // The text of a value, or nothing when the key or the value is missing.
    virtual std::optional<std::string> value(Hive hive, std::string_view key,
                                             std::string_view name) const = 0;
};

} // namespace tavrix::platform

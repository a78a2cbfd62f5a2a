#pragma once

#include "platform/Registry.h"

namespace tavrix::platform {

// The Windows registry itself, read through RegGetValueW. Keys under LocalMachine are read in
// the 32-bit view (WOW6432Node), where Steam, a 32-bit program, writes its InstallPath.
class WindowsRegistry : public Registry {
public:
    bool canOpen(Hive hive, std::string_view key) const override;
    std::optional<std::string> value(Hive hive, std::string_view key,
                                     std::string_view name) const override;
};

} // namespace tavrix::platform

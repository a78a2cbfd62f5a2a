// Feeds arbitrary text to the KeyValues reader and looks up what the Steam registry needs.
#include "platform/KeyValues.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto root = tavrix::platform::parseKeyValues(text);
    if (root) {
        (void)root->find({"Registry", "HKLM", "Software", "Valve", "Steam", "InstallPath"});
        (void)root->find({"Registry", "HKCU", "Software", "Valve", "Steam", "Language"});
    }
    return 0;
}

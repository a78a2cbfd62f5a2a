// Feeds arbitrary text to the KeyValues reader and looks up what the Steam code needs of the
// registry, the library files, the login file and the app manifests.
#include "platform/KeyValues.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using tavrix::platform::KeyValuesEntry;

// One value in each block of a block, as the Steam code reads a library's "path" or a player's
// "AccountName".
void visitChildren(const KeyValuesEntry* block, std::string_view name) {
    if (!block || !block->isBlock)
        return;
    for (const KeyValuesEntry& entry : block->children)
        (void)entry.child(name);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = tavrix::platform::parseKeyValues(text);
    if (!parsed.ok() && parsed.failure().reason.empty())
        std::abort();
    if (parsed.ok()) {
        const auto* root = &parsed.value();
        (void)root->find({"Registry", "HKLM", "Software", "Valve", "Steam", "InstallPath"});
        (void)root->find({"Registry", "HKCU", "Software", "Valve", "Steam", "Language"});
        visitChildren(root->child("libraryfolders"), "path");
        (void)root->find(
            {"InstallConfigStore", "Software", "Valve", "Steam", "BaseInstallFolder_1"});
        visitChildren(root->child("users"), "AccountName");
        (void)root->find({"AppState", "installdir"});
    }
    return 0;
}

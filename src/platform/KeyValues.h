#pragma once

#include "platform/Result.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::platform {

// One entry of a KeyValues text: a name with either a text value or a block of entries.
struct KeyValuesEntry {
    std::string name;
    std::string value;
    std::vector<KeyValuesEntry> children;
    bool isBlock = false;

    // The first entry of this block whose name matches ignoring ASCII case; null when none.
    const KeyValuesEntry* child(std::string_view childName) const;

    // Follows names down through nested blocks; null when any step is missing.
    const KeyValuesEntry* find(std::initializer_list<std::string_view> path) const;
    const KeyValuesEntry* find(const std::vector<std::string_view>& path) const;
};

// Deeper blocks than this make a text malformed.
inline constexpr int kMaxKeyValuesDepth = 64;

// Reads Valve's KeyValues text (Steam's registry.vdf, for example): "name" "value" pairs and
// "name" { ... } blocks, quoted or unquoted tokens, // comments, and conditions such as [$WIN32],
// which are skipped. Inside quotes \" and \\ stand for " and \; any other backslash is kept.
// Returns a block holding the top-level entries, or says where the text is malformed or cut
// short; the failure names no file.
Result<KeyValuesEntry> parseKeyValues(std::string_view text);

} // namespace tavrix::platform

/*
 * Turns picture paths into spray file names. deriveSprayName cuts the first separator-free run
 * from the file name, spells it in ASCII and keeps only lower-case letters, digits and "_". The
 * single-build and animated name functions build on it.
 */
#include "spray/SprayName.h"

#include "platform/Paths.h"
#include "spray/AsciiSpelling.h"

#include <algorithm>

namespace tavrix::spray {

namespace {

// An upper-case ASCII letter fails this test, so one left by asciiSpelling is dropped, not
// lowered.
bool isSprayNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

std::string deriveSprayName(std::string_view path) {
    // Trailing separators are stripped first, so "/pics/logo/" still gives "logo" rather than an
    // empty last component.
    while (!path.empty() && path.back() == platform::kSeparator)
        path.remove_suffix(1);
    std::string_view fileName = platform::afterLastSeparator(path);
    const std::size_t start = fileName.find_first_not_of(kSprayNameSeparators);
    if (start == std::string_view::npos)
        return {};
    fileName.remove_prefix(start);
    fileName = fileName.substr(0, fileName.find_first_of(kSprayNameSeparators));
    std::string name = asciiSpelling(fileName);
    std::erase_if(name, [](char c) { return !isSprayNameCharacter(c); });
    return name;
}

std::vector<std::string> uniqueSprayNames(std::span<const std::string> paths) {
    std::vector<std::string> names;
    const auto taken = [&names](const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (const std::string& path : paths) {
        std::string base = deriveSprayName(path);
        if (base.empty())
            base = kUnnamedSpray;
        std::string name = base;
        // Each clash tries the next number. With names "a", "a", "a", the third checks "a", then
        // "a_2" (taken), and settles on "a_3".
        for (int suffix = 2; taken(name); ++suffix)
            name = base + "_" + std::to_string(suffix);
        names.push_back(std::move(name));
    }
    return names;
}

std::string animatedSprayName(std::string_view path) {
    return deriveSprayName(path) + "_ani";
}

} // namespace tavrix::spray

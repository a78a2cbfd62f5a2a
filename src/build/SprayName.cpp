/*
 * Derives a spray name from a path's last component.
 */
#include "build/SprayName.h"

#include "platform/Paths.h"
#include "platform/Text.h"

namespace tavrix::build {

std::string deriveSprayName(std::string_view path) {
    // Trailing separators are dropped, so "/pics/logo/" yields "logo" rather than an empty name.
    while (!path.empty() && path.back() == platform::kSeparator)
        path.remove_suffix(1);
    std::string_view fileName = platform::afterLastSeparator(path);
    const std::size_t start = fileName.find_first_not_of(kSprayNameSeparators);
    // A file name made only of separator characters, such as "..", gives an empty name.
    if (start == std::string_view::npos)
        return {};
    fileName.remove_prefix(start);
    fileName = fileName.substr(0, fileName.find_first_of(kSprayNameSeparators));
    std::string name;
    for (const char c : platform::toLowerAscii(fileName)) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')
            name.push_back(c);
    }
    return name;
}

} // namespace tavrix::build

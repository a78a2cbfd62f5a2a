#include "build/SprayName.h"

#include "platform/Paths.h"

namespace tavrix::build {

namespace {

char toLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string deriveSprayName(std::string_view path) {
    while (!path.empty() && path.back() == platform::kSeparator)
        path.remove_suffix(1);
    std::string_view fileName = platform::afterLastSeparator(path);
    const std::size_t start = fileName.find_first_not_of(kSprayNameSeparators);
    if (start == std::string_view::npos)
        return {};
    fileName.remove_prefix(start);
    fileName = fileName.substr(0, fileName.find_first_of(kSprayNameSeparators));
    std::string name;
    for (const char c : fileName)
        name += toLowerAscii(c);
    return name;
}

} // namespace tavrix::build

/*
 * Keeps the program's name in a function-local static, which stays "tavrix" until
 * setProgramNameFromPath replaces it.
 */
#include "platform/ProgramName.h"

#include "platform/Paths.h"

namespace tavrix::platform {

namespace {
std::string& storedName() {
    static std::string name = "tavrix";
    return name;
}
} // namespace

const std::string& programName() {
    return storedName();
}

void setProgramNameFromPath(std::string_view executablePath) {
    std::string_view file = afterLastSeparator(executablePath);
    const auto dot = file.rfind('.');
    // Requiring dot > 0 keeps a name that only starts with a dot, such as ".hidden", whole;
    // "tool.exe" gives "tool".
    if (dot != std::string_view::npos && dot > 0)
        file = file.substr(0, dot);
    if (!file.empty())
        storedName() = std::string(file);
}

} // namespace tavrix::platform

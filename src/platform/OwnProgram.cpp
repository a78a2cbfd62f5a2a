#include "platform/OwnProgram.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace tavrix::platform {

Result<std::string> ownProgramPath() {
    std::error_code error;
    std::string path = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error)
        return systemFailure("/proc/self/exe", "cannot be read", error.value());
    return path;
}

Failure replaceProcessWith(const std::string& path, std::span<char* const> arguments) {
    std::vector<char*> argv(arguments.begin(), arguments.end());
    argv.push_back(nullptr);
    ::execv(path.c_str(), argv.data());
    return systemFailure(path, "cannot be started", errno);
}

} // namespace tavrix::platform

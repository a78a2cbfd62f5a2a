#include "compiler/OutputFolder.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace tavrix::compiler {

platform::Outcome prepareFolder(const std::string& folder, bool create) {
    const std::string path = folder.empty() ? "." : folder;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return std::nullopt;
        return platform::Failure{path, "the output folder is not a folder", ENOTDIR};
    }
    if (errno != ENOENT || !create)
        return platform::systemFailure(path, "the output folder cannot be used", errno);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        return platform::systemFailure(path, "the output folder cannot be created", error.value());
    return std::nullopt;
}

} // namespace tavrix::compiler

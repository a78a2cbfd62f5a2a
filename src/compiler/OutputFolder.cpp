#include "compiler/OutputFolder.h"

#include "platform/Utf8Path.h"
#include <cerrno>
#include <filesystem>

namespace tavrix::compiler {

platform::Outcome prepareFolder(const std::string& folder, bool create) {
    const std::string path = folder.empty() ? "." : folder;
    std::error_code error;
    const std::filesystem::file_status status =
        std::filesystem::status(platform::utf8Path(path), error); // links followed
    if (std::filesystem::is_directory(status))
        return std::nullopt;
    if (std::filesystem::exists(status))
        return platform::Failure{path, "the output folder is not a folder", ENOTDIR};
    if (status.type() != std::filesystem::file_type::not_found || !create)
        return platform::systemFailure(path, "the output folder cannot be used",
                                       error ? platform::errnoOf(error) : ENOENT);
    std::filesystem::create_directories(platform::utf8Path(path), error);
    if (error)
        return platform::systemFailure(path, "the output folder cannot be created",
                                       platform::errnoOf(error));
    return std::nullopt;
}

} // namespace tavrix::compiler

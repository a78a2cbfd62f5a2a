/*
 * Checks that the output folder exists and, when asked, creates it along with its missing parents.
 * Each failure carries the path and an errno value.
 */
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
        return {};
    if (std::filesystem::exists(status))
        return platform::Failure{path, "the output folder is not a folder", ENOTDIR};
    // Only a folder that is not there yet may be made: one below a file is refused.
    const int lookError = error ? platform::errnoOf(error) : ENOENT;
    if (lookError != ENOENT || !create)
        return platform::systemFailure(path, "the output folder cannot be used", lookError);
    error.clear();
    // create_directories also makes every missing parent folder.
    std::filesystem::create_directories(platform::utf8Path(path), error);
    if (error)
        return platform::systemFailure(path, "the output folder cannot be created",
                                       platform::errnoOf(error));
    return {};
}

} // namespace tavrix::compiler

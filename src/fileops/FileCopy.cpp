// Copy: files and folder trees copied without replacing anything; a taken target name is
// replaced by its copy name until a free one is found.
#include "fileops/FileOperation.h"

#include "fileops/CFExeption.h"
#include "fileops/CopyName.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cerrno>
#include <vector>

namespace tavrix::fileops {
namespace {

using platform::kSeparator;

std::string withSeparator(std::string path) {
    if (path.empty() || path.back() != kSeparator)
        path.push_back(kSeparator);
    return path;
}

// True when `path` is `folder` or lies somewhere below it.
bool liesWithin(const std::string& path, const std::string& folder) {
    if (folder.empty() || !path.starts_with(folder))
        return false;
    return path.size() == folder.size() || folder.back() == kSeparator ||
           path[folder.size()] == kSeparator;
}

std::int32_t separatorCount(const std::string& path) {
    return static_cast<std::int32_t>(std::count(path.begin(), path.end(), kSeparator));
}

} // namespace

bool FileOperation::Copy(const std::string& source, const std::string& destination) {
    bool result = true;
    // A folder is never copied into the folder it already lies in, however the paths are written
    // (a separator at the end, a link on the way).
    const bool intoOwnParent =
        platform::pathKind(source) == PathKind::Folder &&
        platform::folderOf(platform::resolvedPath(source)) == platform::resolvedPath(destination);
    if (!intoOwnParent) {
        try {
            copyDispatch(source, destination);
        } catch (const CFExeption& failure) {
            keepFailure(failure);
            result = false;
        }
    }
    descentBudget = -1;
    return result;
}

void FileOperation::copyDispatch(const std::string& source, const std::string& destination) {
    // Copying a folder into its own tree would meet its own copy again at every level: allow
    // only as many subfolders as lie between the two, compared as the file system finds them.
    const std::string resolvedSource = platform::resolvedPath(source);
    const std::string resolvedDestination = platform::resolvedPath(destination);
    if (liesWithin(resolvedDestination, resolvedSource))
        descentBudget = separatorCount(resolvedDestination) - separatorCount(resolvedSource);
    const PathKind from = platform::pathKind(source);
    const PathKind to = platform::pathKind(destination);
    if (from == PathKind::Missing)
        throw CFExeption::fromText(source + " not found");
    if (to == PathKind::Missing)
        throw CFExeption::fromText(destination + " not found");
    if (from == PathKind::Folder && to == PathKind::File)
        throw CFExeption::fromText("Wrong operation");
    if (from == PathKind::Folder && to == PathKind::Folder)
        return copyFolderInto(source, destination);
    if (from == PathKind::File && to == PathKind::File)
        return copyFileTo(source, destination);
    if (from == PathKind::File && to == PathKind::Folder)
        return copyFileTo(source,
                          withSeparator(destination).append(platform::afterLastSeparator(source)));
    // A path that cannot be examined on either side: nothing to do.
}

void FileOperation::copyFolderInto(const std::string& source, std::string destination) {
    const std::string folder = withSeparator(source);
    if (!platform::listFolder(folder).ok())
        throw CFExeption::fromText(source + " not found");
    destination = withSeparator(destination);
    // The root has no name; its entries go straight into the destination.
    const std::string_view name =
        platform::afterLastSeparator(std::string_view(folder).substr(0, folder.size() - 1));
    if (!name.empty()) {
        destination = withSeparator(destination.append(name));
        const int error = platform::errnoOf(platform::makeFolder(destination));
        if (error != 0 && error != EEXIST)
            throw CFExeption::fromSystemError(error);
    }
    copyDirectory(folder, destination);
}

void FileOperation::copyFileTo(const std::string& source, std::string target) {
    // Only a target that opens for reading counts as taken; for anything else in the way the
    // exclusive copy below fails and says why.
    while (platform::opensForReading(target))
        target = MakeCopyName(target);
    if (const int error = platform::errnoOf(platform::copyFileExclusive(source, target)))
        throw CFExeption::fromSystemError(error);
}

// Both folders end with a separator. The budget is one counter for the whole copy: once it is
// used up, every further subfolder is skipped, while files are still copied.
void FileOperation::copyDirectory(const std::string& sourceFolder,
                                  const std::string& destinationFolder) {
    const auto entries = platform::listFolder(sourceFolder);
    if (!entries.ok())
        return;
    for (const auto& entry : entries.value()) {
        if (entry.name == "." || entry.name == "..")
            continue;
        if (!entry.isFolder) {
            copyFileTo(entry.path, destinationFolder + entry.name);
            continue;
        }
        if (descentBudget == 0)
            continue;
        const std::string subfolder = destinationFolder + entry.name + kSeparator;
        if (platform::pathKind(subfolder) == PathKind::Missing) {
            if (const int error = platform::errnoOf(platform::makeFolder(subfolder)))
                throw CFExeption::fromSystemError(error);
        }
        if (descentBudget > 0)
            --descentBudget;
        copyDirectory(withSeparator(entry.path), subfolder);
    }
}

} // namespace tavrix::fileops

/*
 * Builds and splits paths as plain strings with kSeparator; joinFolderIgnoringCase and
 * resolvedPath also consult the file system.
 */
#include "platform/Paths.h"

#include "platform/Text.h"
#include "platform/Utf8Path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tavrix::platform {

std::string joinPath(std::string_view dir, std::string_view name) {
    std::string path;
    path.reserve(dir.size() + 1 + name.size());
    path.append(dir).push_back(kSeparator);
    path.append(name);
    return path;
}

std::string_view afterLastSeparator(std::string_view path) {
    // On Windows both "/" and "\" count, so a\b/c splits before c.
    const auto pos = path.find_last_of(kSeparators);
    return pos == std::string_view::npos ? path : path.substr(pos + 1);
}

std::string_view beforeLastSeparator(std::string_view path) {
    const auto pos = path.find_last_of(kSeparators);
    return pos == std::string_view::npos ? std::string_view() : path.substr(0, pos);
}

bool isAbsolutePath(std::string_view path) {
    return utf8Path(path).has_root_directory();
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return toLowerAscii(x) == toLowerAscii(y);
           });
}

std::string joinFolderIgnoringCase(std::string_view dir, std::string_view name) {
    std::string exact = joinPath(dir, name);
    std::error_code ec;
    // The exact name is checked first, so the folder is listed only when the case differs.
    if (std::filesystem::is_directory(utf8Path(exact), ec))
        return exact;
    // An empty dir is listed as the root, but the result is still joined from the empty dir, which
    // gives "/name".
    std::filesystem::directory_iterator it(utf8Path(dir.empty() ? "/" : dir), ec);
    // A listing error ends the search quietly, and the exact join is returned.
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string entry = utf8Text(it->path().filename());
        if (equalsIgnoringCase(entry, name) && it->is_directory(ec))
            return joinPath(dir, entry);
    }
    return exact;
}

std::string folderOf(const std::string& path) {
    // Example: "file.txt" gives ".", "/file" gives "/", and "a/b/c" gives "a/b".
    if (path.find_first_of(kSeparators) == std::string::npos)
        return ".";
    const std::string folder(beforeLastSeparator(path));
    return folder.empty() ? std::string(1, kSeparator) : folder;
}

std::string resolvedPath(const std::string& path) {
    std::error_code error;
    std::string resolved = utf8Text(std::filesystem::weakly_canonical(utf8Path(path), error));
    if (error)
        resolved = path;
    // Trailing separators go, but a lone "/" stays; for example, "/a/b/" becomes "/a/b".
    while (resolved.size() > 1 && kSeparators.find(resolved.back()) != std::string_view::npos)
        resolved.pop_back();
    return resolved;
}

} // namespace tavrix::platform

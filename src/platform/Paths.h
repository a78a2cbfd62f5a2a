#pragma once

#include <string>
#include <string_view>

namespace tavrix::platform {

// The separator the program writes; Windows reads "\" as well.
inline constexpr char kSeparator = '/';
#ifdef _WIN32
inline constexpr std::string_view kSeparators = "/\\";
#else
inline constexpr std::string_view kSeparators = "/";
#endif

// dir + separator + name, exactly as written: no check for a separator already at the end of dir.
std::string joinPath(std::string_view dir, std::string_view name);

// What follows the last separator of path; the whole path when it has none.
std::string_view afterLastSeparator(std::string_view path);

// The part of path before its last separator; empty when it has none.
std::string_view beforeLastSeparator(std::string_view path);

// The folder a path lies in, usable as a path: "." for a bare name, the root for a path right
// below it.
std::string folderOf(const std::string& path);

// Fixed folder names that Windows finds whatever their case (SteamApps, materials, ...): dir
// joined with an existing entry of dir whose name equals `name` ignoring ASCII case (an exact
// match first), or with `name` itself when there is none.
std::string joinFolderIgnoringCase(std::string_view dir, std::string_view name);

// The path as the file system finds it, for comparing two paths: links resolved, "." and ".."
// gone, no separator at the end. A path that does not exist keeps its existing part resolved
// and the rest as written.
std::string resolvedPath(const std::string& path);

// Whether a path starts at a root ("/x"; "C:\x", "\\server\share\x" and "\x" on Windows)
// rather than at the current folder.
bool isAbsolutePath(std::string_view path);

// ASCII case-insensitive equality.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace tavrix::platform

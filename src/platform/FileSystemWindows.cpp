/*
 * Implements the platform file operations on Windows with the wide-character Win32 calls, turning
 * each path through win32Path and each failure into an errno-style code. Small helpers in the
 * anonymous namespace return 0 or such a code, and the public functions wrap that code into an
 * Outcome or Result naming the path and what failed. Attributes are read without following reparse
 * points, so links and junctions count as files, are never made writable and never report
 * read-only. Moves and copies keep an existing target unless the caller asks for replacement, and
 * a folder listing comes back with "." and ".." first and the rest sorted by name.
 */
#include "platform/FileSystem.h"

#include "platform/Paths.h"
#include "platform/WindowsText.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <windows.h>

namespace tavrix::platform {

namespace {

// Nothing on success, else the failure of `what` done to `file`.
Outcome failureOf(const std::string& file, const std::string& what, int error) {
    if (error == 0)
        return {};
    return systemFailure(file, what, error);
}

// Gives 0 on success and lastErrno() otherwise, the form that every helper below returns.
int errorUnless(BOOL done) {
    return done ? 0 : lastErrno();
}

// The attributes of the path itself (a link or junction is not followed), or the errno.
int attributesOf(const std::string& path, DWORD& attributes) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(win32Path(path).c_str(), GetFileExInfoStandard, &data))
        return lastErrno();
    attributes = data.dwFileAttributes;
    return 0;
}

bool isLink(DWORD attributes) {
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

// ENOENT and ENOTDIR both mean nothing is there, and any other error means Unreadable; the code
// stays in `error` for callers that report it. A folder that is a reparse point is reported as
// File, matching isLink.
PathKind pathKindOf(const std::string& path, int& error) {
    DWORD attributes = 0;
    error = attributesOf(path, attributes);
    if (error != 0)
        return error == ENOENT || error == ENOTDIR ? PathKind::Missing : PathKind::Unreadable;
    const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && !isLink(attributes);
    return folder ? PathKind::Folder : PathKind::File;
}

// MoveFileExW never replaces without MOVEFILE_REPLACE_EXISTING; across drives it copies a file
// and removes the source only once the copy is complete and flushed.
int movedNoReplace(const std::string& from, const std::string& to) {
    // Folders are moved without MOVEFILE_COPY_ALLOWED, so only files may be copied across drives.
    const DWORD flags = pathKind(from) == PathKind::Folder
                            ? MOVEFILE_WRITE_THROUGH
                            : MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH;
    return errorUnless(::MoveFileExW(win32Path(from).c_str(), win32Path(to).c_str(), flags));
}

int replacedBy(const std::string& from, const std::string& to) {
    // Checked first so that a folder at the target is refused with EISDIR instead of MoveFileExW's
    // own error; any other target, or none, is replaced or created.
    if (pathKind(to) == PathKind::Folder)
        return EISDIR;
    return errorUnless(
        ::MoveFileExW(win32Path(from).c_str(), win32Path(to).c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH));
}

int copiedExclusive(const std::string& from, const std::string& to) {
    int error = 0;
    const PathKind kind = pathKindOf(from, error);
    if (kind == PathKind::Folder)
        return EISDIR;
    // A missing or unreadable source returns the code pathKindOf found, such as ENOENT for a
    // missing file, so CopyFileExW is reached only for a file.
    if (kind != PathKind::File)
        return error;
    // Fails with ERROR_FILE_EXISTS when anything is at `to`; a partial copy is removed by the
    // system. Read-only and the other attributes come along.
    return errorUnless(::CopyFileExW(win32Path(from).c_str(), win32Path(to).c_str(), nullptr,
                                     nullptr, nullptr, COPY_FILE_FAIL_IF_EXISTS));
}

int writableMade(const std::string& path) {
    DWORD attributes = 0;
    if (const int error = attributesOf(path, attributes))
        return error;
    // Links are left alone, and a file that is already writable needs no call. Only the read-only
    // bit is cleared: READONLY|ARCHIVE becomes ARCHIVE, and the rest is kept.
    if (isLink(attributes) || (attributes & FILE_ATTRIBUTE_READONLY) == 0)
        return 0;
    return errorUnless(::SetFileAttributesW(win32Path(path).c_str(),
                                            attributes & ~DWORD(FILE_ATTRIBUTE_READONLY)));
}

std::string withSeparator(const std::string& folder) {
    // Either slash counts as an ending, so "C:\saves\" and "C:/saves/" stay as they are, while
    // "C:\saves" gains kSeparator; each listed entry's path is this prefix plus its name.
    const bool ends = !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
    return ends ? folder : folder + kSeparator;
}

} // namespace

PathKind pathKind(const std::string& path) {
    int ignored = 0;
    return pathKindOf(path, ignored);
}

Result<PathKind> readPathKind(const std::string& path) {
    int error = 0;
    const PathKind kind = pathKindOf(path, error);
    // Only Unreadable becomes a failure; Missing is an ordinary answer that the caller can test.
    if (kind == PathKind::Unreadable)
        return systemFailure(path, "cannot be read", error, "READERS", "NotRead");
    return kind;
}

bool opensForReading(const std::string& path) {
    // All share modes are given, so a file that another program holds open for writing or deleting
    // still counts as readable; the handle is closed at once.
    const HANDLE file = ::CreateFileW(win32Path(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false; // a folder does not open without FILE_FLAG_BACKUP_SEMANTICS
    ::CloseHandle(file);
    return true;
}

Outcome renameNoReplace(const std::string& from, const std::string& to) {
    return failureOf(from, "cannot be moved to " + to, movedNoReplace(from, to));
}

Outcome replaceFile(const std::string& from, const std::string& to) {
    return failureOf(from, "cannot be put in place of " + to, replacedBy(from, to));
}

Outcome copyFileExclusive(const std::string& from, const std::string& to) {
    const int error = copiedExclusive(from, to);
    if (error == 0)
        return {};
    return systemFailure(from, "cannot be copied to " + to, error, "REASONS", "NotCopiedTo", {to});
}

Outcome removeFile(const std::string& path) {
    return failureOf(path, "cannot be deleted",
                     errorUnless(::DeleteFileW(win32Path(path).c_str())));
}

Outcome removeFolder(const std::string& path) {
    return failureOf(path, "cannot be deleted",
                     errorUnless(::RemoveDirectoryW(win32Path(path).c_str())));
}

Outcome makeFolder(const std::string& path) {
    const int error = errorUnless(::CreateDirectoryW(win32Path(path).c_str(), nullptr));
    if (error == 0)
        return {};
    return systemFailure(path, "cannot be made", error, "REASONS", "FolderNotMade");
}

Result<std::string> makeUniqueFolder(const std::string& stem) {
    // Shared by every call and thread, the atomic counter keeps the names from one process apart
    // even when the tick count repeats.
    static std::atomic<unsigned> counter{0};
    // With stem "tmp-", process 42 and tick 1000 the tries are "tmp-42-1000-0", "tmp-42-1000-1"
    // and so on, depending on the counter's value.
    const std::string unique = stem + std::to_string(::GetCurrentProcessId()) + "-" +
                               std::to_string(::GetTickCount64()) + "-";
    int error = EEXIST;
    // Only EEXIST leads to another try, up to 100 in all; any other error ends the loop and is
    // reported against the stem.
    for (unsigned attempt = 0; error == EEXIST && attempt < 100; ++attempt) {
        const std::string path = unique + std::to_string(counter++);
        error = errorUnless(::CreateDirectoryW(win32Path(path).c_str(), nullptr));
        if (error == 0)
            return path;
    }
    return systemFailure(stem, "cannot be made", error, "REASONS", "FolderNotMade");
}

Outcome makeWritable(const std::string& path) {
    return failureOf(path, "cannot be made writable", writableMade(path));
}

Result<bool> isReadOnly(const std::string& path) {
    DWORD attributes = 0;
    if (const int error = attributesOf(path, attributes))
        return systemFailure(path, "cannot be read", error, "READERS", "NotRead");
    // A link reports false, matching makeWritable, which leaves links alone.
    return !isLink(attributes) && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

Result<std::vector<FolderEntry>> listFolder(const std::string& folder) {
    const std::string prefix = withSeparator(folder);
    WIN32_FIND_DATAW data{};
    // FindExInfoBasic skips the short 8.3 names, which the entries do not use.
    const HANDLE search = ::FindFirstFileExW(win32Path(prefix + "*").c_str(), FindExInfoBasic,
                                             &data, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return systemFailure(folder, "cannot be listed", lastErrno(), "REASONS", "NotListed");
    std::vector<FolderEntry> found;
    do {
        const std::string name = fromWide(data.cFileName);
        const bool isFolder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                              !isLink(data.dwFileAttributes);
        // The system's own "." and ".." entries are dropped here and added back in front after
        // sorting, so they come first whatever order the search gave.
        if (name != "." && name != "..")
            found.push_back({name, prefix + name, isFolder});
    } while (::FindNextFileW(search, &data));
    // Read before FindClose, which may set its own last error. Only ERROR_NO_MORE_FILES marks a
    // complete listing; any other code means that entries were missed.
    const DWORD ended = ::GetLastError();
    ::FindClose(search);
    if (ended != ERROR_NO_MORE_FILES)
        return systemFailure(folder, "cannot be listed", errnoFromWin32(ended), "REASONS",
                             "NotListed");
    // std::string comparison orders the names by their bytes and is case-sensitive, so "Zed" sorts
    // before "apple".
    std::sort(found.begin(), found.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    std::vector<FolderEntry> entries{{".", prefix + ".", true}, {"..", prefix + "..", true}};
    entries.insert(entries.end(), found.begin(), found.end());
    return entries;
}

std::string mountPointOf(const std::string& path) {
    // 32768 wide characters is the longest path that the extended form allows, so the buffer holds
    // any volume path.
    std::wstring volume(32768, L'\0');
    const std::wstring wide = win32Path(resolvedPath(path));
    // When the volume path cannot be read, folderOf(path) is returned instead.
    if (!::GetVolumePathNameW(wide.c_str(), volume.data(), static_cast<DWORD>(volume.size())))
        return folderOf(path);
    // The call writes a NUL-terminated string into the large buffer; cutting at the first NUL
    // leaves just the volume path.
    volume.resize(volume.find(L'\0'));
    std::string mount = fromWide(volume);
    // The long form is the system's; the player knows the drive as "C:\" or "\\server\share\".
    if (mount.starts_with("\\\\?\\UNC\\"))
        mount = "\\\\" + mount.substr(8);
    else if (mount.starts_with("\\\\?\\"))
        mount = mount.substr(4);
    return mount;
}

} // namespace tavrix::platform

#pragma once

#include "platform/Result.h"

#include <string>
#include <vector>

// File system calls that never replace an existing file. Every function that changes the disk
// gives nothing on success or the failure, naming the file with the errno behind it, which the
// file operation engine keeps as its error code; the ones that read give a Result. None throws.
namespace tavrix::platform {

enum class PathKind { Missing = 0, Unreadable = -1, File = 1, Folder = 2 };

// The kind of path as lstat sees it: ENOENT or ENOTDIR is Missing, any other error Unreadable
// (a link loop, ELOOP, for example), a directory is a Folder and anything else, a symbolic link
// included, is a File. Links are never followed.
PathKind pathKind(const std::string& path);
// The same, with the failure of a path that cannot be looked at instead of Unreadable.
Result<PathKind> readPathKind(const std::string& path);

// True when path opens for reading and is not a folder. Links are followed.
bool opensForReading(const std::string& path);

// Renames `from` to `to` and fails with EEXIST when `to` exists; never replaces it. Where the
// file system cannot rename without replacing, a hard link takes its place, and where it has no
// hard links either (exFAT, FAT32, many network shares) the name `to` is claimed first (a new
// empty file, or folder) and `from` renamed over that claim. Across file systems a file is
// copied to a temporary name in the target folder (permissions and times kept, flushed to disk),
// put into place the same way and only then removed at the source, so exactly one complete file
// is left whatever fails; a symbolic link is recreated as a link. A folder or other special file
// across file systems fails with EXDEV.
Outcome renameNoReplace(const std::string& from, const std::string& to);

// Puts the file `from` in place of `to` in one step, replacing a file there: whoever opens `to`
// finds the old file or the new one, never neither and never a part. Across file systems the
// file is copied to a temporary name beside `to`, flushed to disk, renamed over `to`, and only
// then removed at the source. On failure `to` is as it was and nothing new is left beside it. A
// folder at `to` is never replaced (EISDIR).
Outcome replaceFile(const std::string& from, const std::string& to);

// Copies the bytes of `from` into a new file `to` with the same read/write/execute permission
// bits; fails with EEXIST when `to` exists (a dangling link included) and never writes through
// a link there. `from` is followed when it is a link; a folder fails with EISDIR and anything
// else that is not a regular file (pipe, device) with EINVAL. A partial target is removed on
// failure.
Outcome copyFileExclusive(const std::string& from, const std::string& to);

Outcome removeFile(const std::string& path);   // unlink: a link goes, never what it points to
Outcome removeFolder(const std::string& path); // rmdir: the folder must be empty
Outcome makeFolder(const std::string& path);   // mode 0777 under the umask; EEXIST when it exists
// Makes a new folder, readable by its owner only where the system has permissions, named `stem`
// followed by characters nobody else uses at the same moment; gives its path.
Result<std::string> makeUniqueFolder(const std::string& stem);

// The read-only flag is the owner's write permission bit, checked on the path itself (a link
// is never read-only). It is a mode bit, not an access check, so it holds for root as well.
Result<bool> isReadOnly(const std::string& path);
// Gives the owner write permission back; a link is left as it is.
Outcome makeWritable(const std::string& path);

struct FolderEntry {
    std::string name;
    std::string path; // folder + "/" (unless folder ends with one) + name
    bool isFolder = false;
};

// Lists a folder: "." and ".." first, then its entries sorted by name, so that walks are the
// same on every run. A link is never a folder here.
Result<std::vector<FolderEntry>> listFolder(const std::string& folder);

// The folder at which the file system holding `path` (or, while it does not exist, its nearest
// existing folder) is mounted: what a user knows as the drive. Links are followed.
std::string mountPointOf(const std::string& path);

} // namespace tavrix::platform

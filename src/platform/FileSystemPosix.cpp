#include "platform/FileSystem.h"

#include "platform/FileWriting.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"
#include "platform/UniqueFd.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrix::platform {
namespace {

int errorOf(int result) {
    return result == 0 ? 0 : errno;
}

int copyBytes(int in, int out, const std::string& to) {
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        if (const Outcome failed = writeAll(
                out, std::as_bytes(std::span(buffer.data(), static_cast<std::size_t>(got))), to);
            failed.failed())
            return failed->error;
    }
}

// The errors with which a file system says it lacks a feature: hard links, or permissions and
// times on files. exFAT and FAT32 give EPERM, FUSE file systems ENOSYS, network shares ENOTSUP
// (which is EOPNOTSUPP here) or EINVAL.
bool isUnsupported(int error) {
    return error == EPERM || error == EINVAL || error == ENOTSUP || error == ENOSYS;
}

struct CopyOptions {
    bool keepTimes = false;
    bool flush = false;
};

int fillNewFile(int in, const struct stat& source, int out, const std::string& to,
                CopyOptions options) {
    if (const int error = copyBytes(in, out, to))
        return error;
    // The mode given to open() passes through the umask; set it exactly. Set-user-ID and
    // friends are dropped: the new file belongs to whoever copies it. A drive that keeps no
    // permissions or times (FAT32, exFAT, some shares) takes the copy without them.
    if (const int error = errorOf(::fchmod(out, source.st_mode & 0777));
        error != 0 && !isUnsupported(error))
        return error;
    if (options.keepTimes) {
        const std::array<timespec, 2> times{source.st_atim, source.st_mtim};
        if (const int error = errorOf(::futimens(out, times.data()));
            error != 0 && !isUnsupported(error))
            return error;
    }
    return options.flush ? errorOf(::fsync(out)) : 0;
}

int copyToNewFile(const std::string& from, const std::string& to, CopyOptions options) {
    const Result<RegularFile> in = openRegularFile(from);
    if (!in.ok())
        return in.failure().error;
    const int source = static_cast<int>(in.value().file.native());
    struct stat status {};
    if (::fstat(source, &status) != 0)
        return errno;
    UniqueFd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!out)
        return errno;
    int error = fillNewFile(source, status, out.get(), to, options);
    const int closeError = out.close();
    if (error == 0)
        error = closeError;
    if (error != 0)
        ::unlink(to.c_str());
    return error;
}

// A name beside `to` that nobody else uses: in the same folder, so that link() can put it in
// place without crossing file systems again.
std::string temporaryNameBeside(const std::string& to, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    const std::string name = ".tavrix-move-" + std::to_string(::getpid()) + "-" +
                             std::to_string(counter++) + "-" + std::to_string(attempt);
    if (to.find(kSeparator) == std::string::npos)
        return name;
    return joinPath(beforeLastSeparator(to), name);
}

// The kind of path as lstat sees it; `error` receives the errno of a failed lstat, 0 otherwise.
PathKind pathKindOf(const std::string& path, int& error) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        error = errno;
        return error == ENOENT || error == ENOTDIR ? PathKind::Missing : PathKind::Unreadable;
    }
    error = 0;
    return S_ISDIR(status.st_mode) ? PathKind::Folder : PathKind::File;
}

// 0 when nothing is at `path`; EEXIST when something is, or the error that hides it.
int missingOrError(const std::string& path) {
    int error = 0;
    const PathKind kind = pathKindOf(path, error);
    if (kind == PathKind::Missing)
        return 0;
    return kind == PathKind::Unreadable ? error : EEXIST;
}

// With the file now at both `from` and `to`, removes `from`; when that fails `to` is taken back,
// so that the move fails with one file left where it was.
int dropOneOfTwoNames(const std::string& from, const std::string& to) {
    if (::unlink(from.c_str()) == 0)
        return 0;
    const int error = errno;
    ::unlink(to.c_str());
    return error;
}

// Takes the name `to` with a new empty file or folder, which fails with EEXIST when anything is
// there: a claim that nobody else can make at the same time.
int claimName(const std::string& to, bool folder) {
    if (folder)
        return errorOf(::mkdir(to.c_str(), 0700));
    UniqueFd claim(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    return claim ? claim.close() : errno;
}

// rename() replaces only what was claimed for it; a rename that fails gives the name back.
int renameOverClaim(const std::string& from, const std::string& to, bool folder) {
    if (const int error = claimName(to, folder))
        return error;
    if (::rename(from.c_str(), to.c_str()) == 0)
        return 0;
    const int error = errno;
    if (folder)
        ::rmdir(to.c_str());
    else
        ::unlink(to.c_str());
    return error;
}

// Gives the file (or link) `from` the name `to` unless something is there; `from` is gone
// afterwards. A hard link does it in one step where the file system has them.
int placeWithoutReplacing(const std::string& from, const std::string& to) {
    const int linkError = errorOf(::link(from.c_str(), to.c_str()));
    if (linkError == 0)
        return dropOneOfTwoNames(from, to);
    if (!isUnsupported(linkError))
        return linkError;
    return renameOverClaim(from, to, false);
}

// A copy of `from` under a fresh temporary name beside `to`, flushed to disk.
int copyBeside(const std::string& from, const std::string& to, std::string& temporary) {
    int error = EEXIST;
    for (unsigned attempt = 0; error == EEXIST && attempt < 100; ++attempt) {
        temporary = temporaryNameBeside(to, attempt);
        error = copyToNewFile(from, temporary, {.keepTimes = true, .flush = true});
    }
    return error;
}

// Flushes the target folder before the source goes: otherwise the removal could reach the disk
// before the new name, and a power loss in between would lose the file. A file system that
// cannot flush a folder (EINVAL) does not stop the move.
int flushTargetFolder(const std::string& to) {
    const int error = syncFolder(folderOf(to));
    return error == EINVAL ? 0 : error;
}

int moveFileAcross(const std::string& from, const std::string& to) {
    std::string temporary;
    if (const int error = copyBeside(from, to, temporary))
        return error;
    if (const int error = placeWithoutReplacing(temporary, to)) {
        ::unlink(temporary.c_str());
        return error;
    }
    if (const int error = flushTargetFolder(to)) {
        ::unlink(to.c_str());
        return error;
    }
    return dropOneOfTwoNames(from, to);
}

int moveLinkAcross(const std::string& from, const std::string& to) {
    std::string target(PATH_MAX, '\0');
    for (;;) {
        const ssize_t length = ::readlink(from.c_str(), target.data(), target.size());
        if (length < 0)
            return errno;
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            break;
        }
        target.resize(target.size() * 2);
    }
    if (::symlink(target.c_str(), to.c_str()) != 0) // fails with EEXIST; never replaces
        return errno;
    return dropOneOfTwoNames(from, to);
}

int moveAcrossFileSystems(const std::string& from, const std::string& to) {
    struct stat source {};
    if (::lstat(from.c_str(), &source) != 0)
        return errno;
    // Checked early only to spare a long copy; placing the copy decides for certain.
    if (const int error = missingOrError(to))
        return error;
    if (S_ISREG(source.st_mode))
        return moveFileAcross(from, to);
    if (S_ISLNK(source.st_mode))
        return moveLinkAcross(from, to);
    return EXDEV;
}

// For file systems without RENAME_NOREPLACE. Folders cannot be hard linked: an empty folder
// claims the name, and rename() replaces only an empty folder.
int renameWithoutNoReplace(const std::string& from, const std::string& to) {
    if (pathKind(from) == PathKind::Folder)
        return renameOverClaim(from, to, true);
    return placeWithoutReplacing(from, to);
}

bool isFolderEntry(const std::string& path, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN)
        return entry.d_type == DT_DIR;
    return pathKind(path) == PathKind::Folder;
}

int movedNoReplace(const std::string& from, const std::string& to) {
    int error =
        errorOf(::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE));
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP)
        error = renameWithoutNoReplace(from, to);
    if (error == EXDEV)
        error = moveAcrossFileSystems(from, to);
    return error;
}

int replacedBy(const std::string& from, const std::string& to) {
    const int error = errorOf(::rename(from.c_str(), to.c_str()));
    if (error != EXDEV)
        return error;
    std::string temporary;
    if (const int copyError = copyBeside(from, to, temporary))
        return copyError;
    if (::rename(temporary.c_str(), to.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.c_str());
        return renameError;
    }
    // The new file is in place whatever follows; a source that stays is a spare copy.
    if (flushTargetFolder(to) == 0)
        ::unlink(from.c_str());
    return 0;
}

int writableMade(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return errno;
    // Nothing to change needs no chmod, which drives without permissions (FAT, some network
    // shares) may refuse.
    if (S_ISLNK(status.st_mode) || (status.st_mode & S_IWUSR) != 0)
        return 0;
    return errorOf(::chmod(path.c_str(), (status.st_mode & 07777) | S_IWUSR));
}

// Nothing on success, else the failure of `what` done to `file`.
Outcome failureOf(const std::string& file, const std::string& what, int error) {
    if (error == 0)
        return {};
    return systemFailure(file, what, error);
}

} // namespace

PathKind pathKind(const std::string& path) {
    int ignored = 0;
    return pathKindOf(path, ignored);
}

Result<PathKind> readPathKind(const std::string& path) {
    int error = 0;
    const PathKind kind = pathKindOf(path, error);
    if (kind == PathKind::Unreadable)
        return systemFailure(path, "cannot be read", error, "READERS", "NotRead");
    return kind;
}

bool opensForReading(const std::string& path) {
    UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    return file && ::fstat(file.get(), &status) == 0 && !S_ISDIR(status.st_mode);
}

Outcome renameNoReplace(const std::string& from, const std::string& to) {
    return failureOf(from, "cannot be moved to " + to, movedNoReplace(from, to));
}

Outcome replaceFile(const std::string& from, const std::string& to) {
    return failureOf(from, "cannot be put in place of " + to, replacedBy(from, to));
}

Outcome copyFileExclusive(const std::string& from, const std::string& to) {
    const int error = copyToNewFile(from, to, {});
    if (error == 0)
        return {};
    // The language file's text, named as written there.
    return systemFailure(from, "cannot be copied to " + to, error, "REASONS", "NotCopiedTo", {to});
}

Outcome removeFile(const std::string& path) {
    return failureOf(path, "cannot be deleted", errorOf(::unlink(path.c_str())));
}

Outcome removeFolder(const std::string& path) {
    return failureOf(path, "cannot be deleted", errorOf(::rmdir(path.c_str())));
}

Outcome makeFolder(const std::string& path) {
    const int error = errorOf(::mkdir(path.c_str(), 0777));
    if (error == 0)
        return {};
    // The language file's text, named as written there.
    return systemFailure(path, "cannot be made", error, "REASONS", "FolderNotMade");
}

Result<std::string> makeUniqueFolder(const std::string& stem) {
    std::string path = stem + "XXXXXX";
    if (!::mkdtemp(path.data()))
        return systemFailure(stem, "cannot be made", errno, "REASONS", "FolderNotMade");
    return path;
}

Outcome makeWritable(const std::string& path) {
    return failureOf(path, "cannot be made writable", writableMade(path));
}

Result<bool> isReadOnly(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0)
        return systemFailure(path, "cannot be read", errno, "READERS", "NotRead");
    return !S_ISLNK(status.st_mode) && (status.st_mode & S_IWUSR) == 0;
}

Result<std::vector<FolderEntry>> listFolder(const std::string& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir)
        return systemFailure(folder, "cannot be listed", errno, "REASONS", "NotListed");
    const std::string prefix =
        !folder.empty() && folder.back() == kSeparator ? folder : folder + kSeparator;
    std::vector<FolderEntry> found;
    errno = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            found.push_back({name, prefix + name, isFolderEntry(prefix + name, *entry)});
        errno = 0;
    }
    if (errno != 0)
        return systemFailure(folder, "cannot be listed", errno, "REASONS", "NotListed");
    std::sort(found.begin(), found.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    std::vector<FolderEntry> entries{{".", prefix + ".", true}, {"..", prefix + "..", true}};
    entries.insert(entries.end(), found.begin(), found.end());
    return entries;
}

std::string mountPointOf(const std::string& path) {
    std::string folder = resolvedPath(path);
    struct stat status {};
    while (::stat(folder.c_str(), &status) != 0 && folder != "/")
        folder = folderOf(folder);
    for (;;) {
        const std::string parent = folderOf(folder);
        struct stat above {};
        if (parent == folder || ::stat(parent.c_str(), &above) != 0 ||
            above.st_dev != status.st_dev)
            return folder;
        folder = parent;
    }
}

} // namespace tavrix::platform

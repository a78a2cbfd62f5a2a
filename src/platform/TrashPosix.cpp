#include "platform/Trash.h"

#include "platform/DataHome.h"
#include "platform/FileSystem.h"
#include "platform/FileWriting.h"
#include "platform/Paths.h"

#include <cerrno>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

// The trash as Linux desktops share it (freedesktop.org's layout): files/NAME holds the file and
// info/NAME.trashinfo where it came from and when, so that file managers can put it back.
namespace tavrix::platform {

namespace {

constexpr int kNameAttempts = 1000;

Failure notTrashed(const std::string& path, int error) {
    return systemFailure(path, "cannot be moved to the trash", error, "REASONS", "NotTrashed");
}

bool sameDrive(const std::string& a, const std::string& b) {
    return mountPointOf(a) == mountPointOf(b);
}

// A folder of the trash made when missing, with the folders above it (a new account may have
// no ~/.local/share yet), private to its owner.
int folderMade(const std::string& folder) {
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST)
        return pathKind(folder) == PathKind::Folder ? 0 : ENOTDIR;
    if (errno != ENOENT || folderOf(folder) == folder)
        return errno;
    if (const int error = folderMade(folderOf(folder)))
        return error;
    return ::mkdir(folder.c_str(), 0700) == 0 ? 0 : errno;
}

// "%"-escapes what a URI path may not hold, as the .trashinfo file's Path key wants it.
std::string escapedPath(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') ||
                           std::string_view("/-_.~").find(c) != std::string_view::npos;
        if (plain) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 15];
        }
    }
    return escaped;
}

std::string deletionDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

struct TrashFolder {
    std::string folder;
    std::string topFolder; // the drive's top folder, which Path is relative to; empty for home
};

// The home trash for a file on the home's drive; else the drive's shared .Trash/UID when the
// drive's owner set one up as the shared layout wants it (a sticky folder, not a link), else the
// drive's .Trash-UID.
Result<TrashFolder> trashFor(const std::string& file) {
    const Result<std::string> dataHome = userDataHome();
    if (!dataHome.ok())
        return dataHome.failure();
    if (sameDrive(file, dataHome.value()))
        return TrashFolder{joinPath(dataHome.value(), "Trash"), {}};
    const std::string top = mountPointOf(file);
    const std::string uid = std::to_string(::getuid());
    const std::string shared = joinPath(top, ".Trash");
    struct stat status {};
    if (::lstat(shared.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
        (status.st_mode & S_ISVTX) != 0)
        return TrashFolder{joinPath(shared, uid), top};
    return TrashFolder{joinPath(top, ".Trash-" + uid), top};
}

std::string infoText(const std::string& file, const TrashFolder& trash) {
    std::string original = resolvedPath(file);
    if (!trash.topFolder.empty() && trash.topFolder != "/")
        original = original.substr(trash.topFolder.size() + 1);
    else if (!trash.topFolder.empty())
        original = original.substr(1);
    return "[Trash Info]\nPath=" + escapedPath(original) + "\nDeletionDate=" + deletionDate() +
           "\n";
}

// NAME, then "NAME.2", "NAME.3", ...: the info file claims the name before the file moves.
Result<std::string> claimName(const std::string& file, const TrashFolder& trash) {
    const std::string base(afterLastSeparator(file));
    const std::string info = joinPath(trash.folder, "info");
    const std::string text = infoText(file, trash);
    for (int attempt = 1; attempt <= kNameAttempts; ++attempt) {
        const std::string name = attempt == 1 ? base : base + "." + std::to_string(attempt);
        const Outcome claimed = writeTextAtomically(joinPath(info, name + ".trashinfo"), text);
        if (!claimed.failed())
            return name;
        if (claimed->error != EEXIST)
            return claimed.failure();
    }
    return Failure{file, "cannot be moved to the trash", EEXIST};
}

} // namespace

Outcome moveToTrash(const std::string& path) {
    if (pathKind(path) != PathKind::File)
        return notTrashed(path, pathKind(path) == PathKind::Missing ? ENOENT : EISDIR);
    const Result<TrashFolder> trash = trashFor(path);
    if (!trash.ok())
        return trash.failure();
    const std::string& folder = trash.value().folder;
    for (const std::string& made : {folder, joinPath(folder, "files"), joinPath(folder, "info")}) {
        if (const int error = folderMade(made))
            return notTrashed(path, error);
    }
    // A trash on another drive would mean copying the file across: refused, the file stays.
    if (!sameDrive(path, folder))
        return notTrashed(path, EXDEV);
    const Result<std::string> name = claimName(path, trash.value());
    if (!name.ok())
        return notTrashed(path, name.failure().error);
    const std::string info = joinPath(joinPath(folder, "info"), name.value() + ".trashinfo");
    if (const Outcome moved =
            renameNoReplace(path, joinPath(joinPath(folder, "files"), name.value()));
        moved.failed()) {
        (void)removeFile(info); // the name is free again; the file never left
        return notTrashed(path, moved->error);
    }
    return {};
}

} // namespace tavrix::platform

/*
 * Checks or creates an output folder, and writes files through a hidden temporary file beside the
 * target that is then renamed over it. writeFileAtomically creates the temporary, fills it with
 * writeAll, closes it and renames it. Any error along the way removes the temporary and becomes a
 * failure carrying the system's error text.
 */
#include "compiler/AtomicFile.h"

#include "platform/Paths.h"
#include "platform/SystemError.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tavrix::compiler {

namespace {

Failure systemFailure(const std::string& path, const std::string& what, int error) {
    return Failure{path, what + " (" + platform::systemErrorText(error) + ")"};
}

// A fresh file beside `path`, hidden, named after it and this process.
int createTemporary(const std::string& path, std::string& temporary) {
    const std::string folder(platform::beforeLastSeparator(path));
    const std::string hidden = "." + std::string(platform::afterLastSeparator(path)) + "." +
                               std::to_string(::getpid()) + ".";
    for (int attempt = 0;; ++attempt) {
        // A bare file name with no separator stays bare, so its temporary lands in the current
        // folder just as the target does.
        temporary = folder.empty() && path.find(platform::kSeparator) == std::string::npos
                        ? hidden + std::to_string(attempt)
                        : platform::joinPath(folder, hidden + std::to_string(attempt));
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // O_EXCL makes an existing name fail with EEXIST, and only then is the next number tried.
        // After 100 names the last -1 is returned with errno still EEXIST.
        if (fd >= 0 || errno != EEXIST || attempt == 99)
            return fd;
    }
}

int writeAll(int fd, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes would leave the span unchanged and loop forever, so it is reported
        // as EIO.
        if (written <= 0)
            return written < 0 ? errno : EIO;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace

Outcome prepareFolder(const std::string& folder, bool create) {
    const std::string path = folder.empty() ? "." : folder;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return std::nullopt;
        return Failure{path, "the output folder is not a folder"};
    }
    // Any stat error other than a missing folder is a failure even when create is set.
    if (errno != ENOENT || !create)
        return systemFailure(path, "the output folder cannot be used", errno);
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        return systemFailure(path, "the output folder cannot be created", error.value());
    return std::nullopt;
}

Outcome writeFileAtomically(const std::string& path, std::span<const std::byte> bytes) {
    std::string temporary;
    const int fd = createTemporary(path, temporary);
    if (fd < 0)
        return systemFailure(path, "cannot be written", errno);
    int error = writeAll(fd, bytes);
    // A close failure counts only when the writes succeeded, so the first error is the one
    // reported.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error == 0)
        return std::nullopt;
    ::unlink(temporary.c_str());
    return systemFailure(path, "cannot be written", error);
}

} // namespace tavrix::compiler

/*
 * Writes files on POSIX systems by creating a hidden temporary file beside the target with O_EXCL,
 * filling it with write(2), closing it and renaming it into place with renameNoReplace or
 * replaceFile. Every step reports an errno. On any failure after creation the temporary file is
 * unlinked, so nothing is left under either name. writeAll retries interrupted and short writes,
 * and syncFolder flushes a folder with fsync for callers that need a rename to last.
 */
#include "platform/FileWriting.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/UniqueFd.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace tavrix::platform {

namespace {

// The language file's texts, named as written there.
Failure notWritten(const std::string& file, int error) {
    return systemFailure(file, "cannot be written", error, "REASONS", "NotWritten");
}

// A fresh hidden file beside `path`, named after it, this process and a counter.
UniqueFd createTemporaryBeside(const std::string& path, std::string& temporary) {
    // Atomic, so threads writing beside the same file in one process never pick the same name.
    static std::atomic<unsigned> counter{0};
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a literal put in front of a
    // temporary string.
    std::string hidden(1, '.');
    hidden.append(afterLastSeparator(path)).append(".").append(std::to_string(::getpid()));
    hidden.push_back('.');
    for (int attempt = 0;; ++attempt) {
        // For "saves/slot.dat", process 7 and counter 3 this is "saves/.slot.dat.7.3"; a path
        // without a separator yields the bare name in the current folder.
        const std::string name = hidden + std::to_string(counter++);
        temporary = path.find(kSeparator) == std::string::npos
                        ? name
                        : joinPath(beforeLastSeparator(path), name);
        UniqueFd fd(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        // Returns on success, on any error but EEXIST, or after the hundredth try; a failed
        // descriptor leaves errno for the caller to read.
        if (fd || errno != EEXIST || attempt == 99)
            return fd;
    }
}

int fill(UniqueFd& fd, std::span<const std::byte> bytes, const std::string& path) {
    const int error = errnoOf(writeAll(fd.get(), bytes, path));
    const int closeError = fd.close();
    // The descriptor is closed even when writing failed. A write error wins over a close error,
    // and a close error alone still fails the write.
    return error != 0 ? error : closeError;
}

int renameIntoPlace(const std::string& temporary, const std::string& path, ExistingFile existing) {
    if (existing == ExistingFile::Keep)
        return errnoOf(renameNoReplace(temporary, path));
    return errnoOf(replaceFile(temporary, path));
}

} // namespace

Outcome writeAll(int fd, std::span<const std::byte> bytes, const std::string& file) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A write that takes nothing would never end: the device is failing.
        if (written <= 0)
            return notWritten(file, written < 0 ? errno : EIO);
        // A short write moves past what was taken: of 10 bytes with 4 written, 6 are left for the
        // next round.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return {};
}

Outcome writeFileAtomically(const std::string& path, std::span<const std::byte> bytes,
                            ExistingFile existing) {
    std::string temporary;
    UniqueFd fd = createTemporaryBeside(path, temporary);
    // errno is read straight away, before any other call can change it.
    if (!fd)
        return notWritten(path, errno);
    int error = fill(fd, bytes, path);
    if (error == 0)
        error = renameIntoPlace(temporary, path, existing);
    if (error != 0) {
        ::unlink(temporary.c_str());
        if (error == EEXIST)
            return systemFailure(path, "already exists", error, "READERS", "AlreadyExists");
        return notWritten(path, error);
    }
    return {};
}

Outcome writeTextAtomically(const std::string& path, const std::string& text,
                            ExistingFile existing) {
    return writeFileAtomically(path, std::as_bytes(std::span<const char>(text.data(), text.size())),
                               existing);
}

int syncFolder(const std::string& folder) {
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd)
        return errno;
    return ::fsync(fd.get()) == 0 ? 0 : errno;
}

} // namespace tavrix::platform

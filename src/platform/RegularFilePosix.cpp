/*
 * Opens a file on POSIX and checks its type on the open descriptor, so the file checked is the one
 * that will be read.
 */
#include "platform/RegularFilePosix.h"
#include "platform/RegularFile.h"

#include <cerrno>
#include <fcntl.h>

namespace tavrix::platform {

Result<RegularFile> openRegularFile(const std::string& path) {
    // O_NONBLOCK keeps open from waiting for a writer on a FIFO; the flag stays set for later
    // reads.
    RegularFile opened{NativeFile(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))};
    if (!opened.file)
        return systemFailure(path, "cannot be opened", errno, "READERS", "NotOpened");
    struct stat status {};
    if (::fstat(static_cast<int>(opened.file.native()), &status) != 0)
        return systemFailure(path, "cannot be read", errno, "READERS", "NotRead");
    // Returning here closes the descriptor, since opened owns it.
    if (Outcome notRegular = requireRegularFile(status, path); notRegular.failed())
        return notRegular.failure();
    opened.bytes = static_cast<std::uint64_t>(status.st_size);
    return opened;
}

Outcome requireRegularFile(const struct stat& status, const std::string& path) {
    if (S_ISDIR(status.st_mode))
        return isFolderFailure(path);
    if (!S_ISREG(status.st_mode))
        return notRegularFailure(path);
    return {};
}

} // namespace tavrix::platform

#include "platform/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>

namespace tavrix::platform {

Result<FolderLock> FolderLock::take(const std::string& folder) {
    // Each open is a lock of its own: a second take in the same process is refused as well.
    NativeFile fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd)
        return systemFailure(folder, "cannot be opened", errno, "READERS", "NotOpened");
    if (::flock(static_cast<int>(fd.native()), LOCK_EX | LOCK_NB) != 0)
        return systemFailure(folder, "cannot be locked", errno, "REASONS", "NotLocked");
    return FolderLock(std::move(fd));
}

} // namespace tavrix::platform

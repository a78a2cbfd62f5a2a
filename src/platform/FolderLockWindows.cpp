#include "platform/FolderLock.h"

#include "platform/Paths.h"
#include "platform/WindowsText.h"

#include <cerrno>
#include <windows.h>

namespace tavrix::platform {

namespace {

// A folder cannot be locked itself: a hidden file inside it carries the lock and goes with the
// last holder.
constexpr const char* kLockFile = ".tavrix-lock";

} // namespace

Result<FolderLock> FolderLock::take(const std::string& folder) {
    const std::string lockFile = joinPath(folder, kLockFile);
    // Each open is a lock of its own: a second take in the same process is refused as well.
    const HANDLE file =
        ::CreateFileW(win32Path(lockFile).c_str(), GENERIC_READ | GENERIC_WRITE,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                      FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return systemFailure(folder, "cannot be opened", lastErrno(), "READERS", "NotOpened");
    NativeFile held(reinterpret_cast<std::intptr_t>(file));
    OVERLAPPED whole{};
    if (!::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &whole))
        return systemFailure(folder, "cannot be locked", EWOULDBLOCK, "REASONS", "NotLocked");
    return FolderLock(std::move(held));
}

} // namespace tavrix::platform

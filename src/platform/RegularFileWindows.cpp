#include "platform/RegularFile.h"

#include "platform/WindowsText.h"

#include <windows.h>

namespace tavrix::platform {

Result<RegularFile> openRegularFile(const std::string& path) {
    // FILE_FLAG_BACKUP_SEMANTICS opens a folder too, so that it is named as one. Others may go on
    // writing, renaming or deleting: a reader holds nobody up.
    const HANDLE handle =
        ::CreateFileW(win32Path(path).c_str(), GENERIC_READ,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return systemFailure(path, "cannot be opened", lastErrno(), "READERS", "NotOpened");
    RegularFile opened{NativeFile(reinterpret_cast<std::intptr_t>(handle))};
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info))
        return systemFailure(path, "cannot be read", lastErrno(), "READERS", "NotRead");
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return isFolderFailure(path);
    if (::GetFileType(handle) != FILE_TYPE_DISK)
        return notRegularFailure(path);
    opened.bytes = (std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    return opened;
}

} // namespace tavrix::platform

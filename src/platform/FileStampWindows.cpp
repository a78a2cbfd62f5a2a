/*
 * Stamps a path on Windows through a handle opened only to read its attributes. The volume serial
 * number stands for the device, the file index for the inode, and the last write time fills both
 * time fields.
 */
#include "platform/FileStamp.h"

#include "platform/WindowsText.h"

#include <windows.h>

namespace tavrix::platform {

namespace {

// FILETIME counts 100 ns steps.
std::int64_t nanoseconds(const FILETIME& time) {
    // Joins the two 32-bit halves into one count of 100 ns steps, then scales it to nanoseconds.
    return std::int64_t((std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime) * 100;
}

} // namespace

Result<FileStamp> fileStamp(const std::string& path) {
    // Full sharing keeps the stamp from blocking others who have the file open; backup semantics
    // allow a folder to be opened too.
    const HANDLE file = ::CreateFileW(win32Path(path).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return systemFailure(path, "cannot be examined", lastErrno());
    BY_HANDLE_FILE_INFORMATION info{};
    const bool read = ::GetFileInformationByHandle(file, &info);
    // The error is taken before CloseHandle, which could overwrite it.
    const int error = read ? 0 : lastErrno();
    ::CloseHandle(file);
    if (!read)
        return systemFailure(path, "cannot be examined", error);
    // Windows keeps no change time apart from the write time.
    return FileStamp{info.dwVolumeSerialNumber,
                     (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
                     std::int64_t((std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow),
                     nanoseconds(info.ftLastWriteTime), nanoseconds(info.ftLastWriteTime)};
}

std::int64_t fileClockNow() {
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    return nanoseconds(now);
}

} // namespace tavrix::platform

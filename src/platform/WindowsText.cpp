#include "platform/WindowsText.h"

#include <cerrno>
#include <windows.h>

namespace tavrix::platform {

std::wstring toWide(std::string_view utf8) {
    if (utf8.empty())
        return {};
    // With no output buffer the call returns the needed count in wide characters. Since the
    // input's length is passed, no terminating null is added or counted.
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                          size);
    return wide;
}

std::string fromWide(std::wstring_view wide) {
    if (wide.empty())
        return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                          nullptr, nullptr);
    return utf8;
}

std::wstring win32Path(const std::string& path) {
    std::wstring wide = toWide(path);
    for (wchar_t& c : wide)
        if (c == L'/')
            c = L'\\';
    // Paths already in the long or device form pass unchanged.
    if (wide.starts_with(L"\\\\?\\") || wide.starts_with(L"\\\\.\\"))
        return wide;
    // A share path \\server\share becomes \\?\UNC\server\share.
    if (wide.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + wide.substr(2);
    // Only absolute drive paths like C:\x are lengthened; "C:x" and "\x" stay as they are.
    const bool drive = wide.size() >= 3 && wide[1] == L':' && wide[2] == L'\\';
    if (!drive)
        return wide; // relative: the long form knows no current folder
    // The long form is taken literally: "." and ".." must be gone first.
    const DWORD size = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    // With no buffer GetFullPathNameW returns the size including the null; the second call returns
    // the length without it.
    std::wstring full(size, L'\0');
    const DWORD length = ::GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    // If the call fails, or the result no longer fits the buffer, the unresolved path gets the
    // prefix instead.
    if (length == 0 || length >= size)
        return L"\\\\?\\" + wide;
    full.resize(length);
    return L"\\\\?\\" + full;
}

namespace {

// One row of the table. Several Win32 codes may share one errno, as ERROR_FILE_NOT_FOUND and
// ERROR_PATH_NOT_FOUND both give ENOENT.
struct ErrorPair {
    DWORD code;
    int error;
};

// The first pair of an errno value is the code whose text stands for it.
constexpr ErrorPair kErrors[] = {
    {ERROR_FILE_NOT_FOUND, ENOENT},
    {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_INVALID_DRIVE, ENOENT},
    {ERROR_BAD_NETPATH, ENOENT},
    {ERROR_BAD_NET_NAME, ENOENT},
    {ERROR_INVALID_NAME, ENOENT},
    {ERROR_BAD_PATHNAME, ENOENT},
    {ERROR_FILE_EXISTS, EEXIST},
    {ERROR_ALREADY_EXISTS, EEXIST},
    {ERROR_ACCESS_DENIED, EACCES},
    {ERROR_WRITE_PROTECT, EROFS},
    {ERROR_SHARING_VIOLATION, EBUSY},
    {ERROR_USER_MAPPED_FILE, EBUSY},
    {ERROR_LOCK_VIOLATION, EWOULDBLOCK},
    {ERROR_DIR_NOT_EMPTY, ENOTEMPTY},
    {ERROR_DIRECTORY, ENOTDIR},
    {ERROR_NOT_SAME_DEVICE, EXDEV},
    {ERROR_DISK_FULL, ENOSPC},
    {ERROR_HANDLE_DISK_FULL, ENOSPC},
    {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
    {ERROR_OUTOFMEMORY, ENOMEM},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    {ERROR_NOT_SUPPORTED, ENOTSUP},
    {ERROR_INVALID_FUNCTION, ENOSYS},
    {ERROR_CALL_NOT_IMPLEMENTED, ENOSYS},
    {ERROR_BAD_EXE_FORMAT, ENOEXEC},
    {ERROR_FILE_TOO_LARGE, EFBIG},
    {ERROR_INVALID_PARAMETER, EINVAL},
    {ERROR_CANT_RESOLVE_FILENAME, ELOOP},
    {ERROR_BROKEN_PIPE, EPIPE},
    {ERROR_NO_DATA, EPIPE},
    {ERROR_GEN_FAILURE, EIO},
    {ERROR_CRC, EIO},
    {ERROR_READ_FAULT, EIO},
    {ERROR_WRITE_FAULT, EIO},
};

} // namespace

// Scans the table in order: ERROR_PATH_NOT_FOUND gives ENOENT, and any unlisted code other than
// ERROR_SUCCESS gives EIO.
int errnoFromWin32(unsigned long code) {
    for (const ErrorPair& pair : kErrors)
        if (pair.code == code)
            return pair.error;
    return code == ERROR_SUCCESS ? 0 : EIO;
}

// Returns the first row's code, so ENOENT gives ERROR_FILE_NOT_FOUND. An errno with no row gives
// 0, which systemErrorText reads as having no Win32 text.
unsigned long win32FromErrno(int error) {
    for (const ErrorPair& pair : kErrors)
        if (pair.error == error)
            return pair.code;
    return 0;
}

int lastErrno() {
    return errnoFromWin32(::GetLastError());
}

} // namespace tavrix::platform

/*
 * Reads and closes a Win32 HANDLE for NativeFile.
 */
#include "platform/NativeFile.h"

#include "platform/WindowsText.h"

#include <algorithm>
#include <windows.h>

namespace tavrix::platform {

std::int64_t NativeFile::readSome(std::span<std::byte> out) const {
    DWORD got = 0;
    // One call asks for at most 1 GiB, which fits ReadFile's DWORD count.
    const auto wanted = static_cast<DWORD>(std::min<std::size_t>(out.size(), 1u << 30));
    // A pipe whose writer has closed reports ERROR_BROKEN_PIPE, which is read here as the end of
    // the file.
    if (!::ReadFile(reinterpret_cast<HANDLE>(native_), out.data(), wanted, &got, nullptr))
        return ::GetLastError() == ERROR_BROKEN_PIPE ? 0 : -lastErrno();
    return got;
}

void NativeFile::closeQuietly() {
    if (native_ != kNone)
        ::CloseHandle(reinterpret_cast<HANDLE>(native_));
    native_ = kNone;
}

} // namespace tavrix::platform

/*
 * Maps a whole file read-only on Windows. The file is opened through the regular-file check, and
 * an empty file gives an empty view with no mapping. Otherwise only the view is kept, the mapping
 * handle is closed at once, and reset unmaps the view.
 */
#include "platform/MappedFile.h"

#include "platform/RegularFile.h"
#include "platform/WindowsText.h"

#include <cerrno>
#include <limits>
#include <windows.h>

namespace tavrix::platform {

Result<MappedFile> MappedFile::openReadOnly(const std::string& path) {
    Result<RegularFile> file = openRegularFile(path);
    if (!file.ok()) {
        const Failure& failed = file.failure();
        // A folder or a device is refused as the reader refuses it.
        if (failed.error == EISDIR || failed.error == EINVAL)
            return failed;
        return failure(Stage::Open, path, failed.error);
    }
    MappedFile mapped;
    const std::uint64_t size = file.value().size();
    if (size == 0)
        return mapped;
    // Only a 32-bit build can meet this: a file above 4 GiB cannot be viewed whole.
    if (size > std::numeric_limits<std::size_t>::max())
        return failure(Stage::Map, path, ENOMEM);
    const auto handle = reinterpret_cast<HANDLE>(file.value().file.native());
    // The view keeps the file mapped after both handles are closed.
    const HANDLE mapping = ::CreateFileMappingW(handle, nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (!mapping)
        return failure(Stage::Map, path, lastErrno());
    void* view = ::MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, static_cast<SIZE_T>(size));
    // Taken before CloseHandle, which may set the last error anew.
    const int error = view ? 0 : lastErrno();
    ::CloseHandle(mapping);
    if (!view)
        return failure(Stage::Map, path, error);
    mapped.data_ = static_cast<std::byte*>(view);
    mapped.size_ = static_cast<std::size_t>(size);
    return mapped;
}

void MappedFile::reset() {
    // UnmapViewOfFile needs only the base address; size_ serves bytes().
    if (data_ != nullptr)
        ::UnmapViewOfFile(data_);
    data_ = nullptr;
    size_ = 0;
}

} // namespace tavrix::platform

#include "platform/MappedFile.h"

#include "platform/RegularFilePosix.h"
#include "platform/UniqueFd.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tavrix::platform {

Result<MappedFile> MappedFile::openReadOnly(const std::string& path) {
    // O_NONBLOCK keeps a FIFO from blocking the open. A mapping stays valid after its descriptor
    // closes.
    const UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file)
        return failure(Stage::Open, path, errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return failure(Stage::Size, path, errno);
    // Opening a folder for reading fails on Windows; here it would only fail at the mapping, and
    // a pipe or device would give bytes that a mapping cannot hold.
    if (Outcome notRegular = requireRegularFile(info, path); notRegular.failed())
        return std::move(notRegular.failure());
    MappedFile mapped;
    if (info.st_size <= 0)
        return mapped;
    if (static_cast<std::uint64_t>(info.st_size) > std::numeric_limits<std::size_t>::max())
        return failure(Stage::Map, path, ENOMEM);
    const auto size = static_cast<std::size_t>(info.st_size);
    void* view = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.get(), 0);
    if (view == MAP_FAILED)
        return failure(Stage::Map, path, errno);
    mapped.data_ = static_cast<std::byte*>(view);
    mapped.size_ = size;
    return mapped;
}

void MappedFile::reset() {
    if (data_ != nullptr)
        ::munmap(data_, size_);
    data_ = nullptr;
    size_ = 0;
}

} // namespace tavrix::platform

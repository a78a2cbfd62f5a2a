#include "platform/MappedFile.h"

#include "platform/RegularFile.h"
#include "platform/UniqueFd.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tavrix::platform {

MappedFile MappedFile::failed(Stage stage, int error) {
    MappedFile file;
    file.failedStage_ = stage;
    file.error_ = error;
    return file;
}

MappedFile MappedFile::openReadOnly(const std::string& path) {
    // O_NONBLOCK keeps a FIFO from blocking the open. A mapping stays valid after its descriptor
    // closes.
    const UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!file)
        return failed(Stage::Open, errno);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return failed(Stage::Size, errno);
    // Opening a folder for reading fails on Windows; here it would only fail at the mapping, and
    // a pipe or device would give bytes that a mapping cannot hold.
    if (const Outcome notRegular = requireRegularFile(info, path))
        return failed(Stage::Open, notRegular->error);
    MappedFile mapped;
    if (info.st_size <= 0)
        return mapped;
    if (static_cast<std::uint64_t>(info.st_size) > std::numeric_limits<std::size_t>::max())
        return failed(Stage::Map, ENOMEM);
    const auto size = static_cast<std::size_t>(info.st_size);
    void* view = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.get(), 0);
    if (view == MAP_FAILED)
        return failed(Stage::Map, errno);
    mapped.data_ = static_cast<std::byte*>(view);
    mapped.size_ = size;
    return mapped;
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      failedStage_(other.failedStage_), error_(other.error_) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        reset();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        failedStage_ = other.failedStage_;
        error_ = other.error_;
    }
    return *this;
}

MappedFile::~MappedFile() {
    reset();
}

void MappedFile::reset() {
    if (data_ != nullptr)
        ::munmap(data_, size_);
    data_ = nullptr;
    size_ = 0;
}

} // namespace tavrix::platform

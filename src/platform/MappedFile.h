#pragma once

#include "platform/Result.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tavrix::platform {

// A whole file mapped into memory with mmap, unmapped when the object goes. An empty file is an
// empty view, so that size checks above report it rather than the mapping.
class MappedFile {
public:
    // The step that failed: opening the file, reading its size, or mapping it.
    enum class Stage { Open, Size, Map };

    // A read-only view of an existing regular file, or the failure of the step that failed,
    // naming the file. A folder fails at Open with EISDIR, a pipe or device with EINVAL.
    static Result<MappedFile> openReadOnly(const std::string& path);
    // The failure of `stage` for `path`, as openReadOnly gives it; also for callers that stand in
    // for the file system.
    static Failure failure(Stage stage, const std::string& path, int error);
    // The step a failure of openReadOnly failed at.
    static Stage stageOf(const Failure& failure);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::span<const std::byte> bytes() const { return {data_, size_}; }

    // Unmaps now; the view is empty afterwards.
    void reset();

private:
    MappedFile() = default;

    std::byte* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace tavrix::platform

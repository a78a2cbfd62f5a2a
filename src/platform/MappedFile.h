#pragma once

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
    enum class Stage { None, Open, Size, Map };

    // A read-only view of an existing regular file. A folder fails at Open with EISDIR, a pipe
    // or device with EINVAL.
    static MappedFile openReadOnly(const std::string& path);
    // A failed mapping, for callers that stand in for the file system.
    static MappedFile failed(Stage stage, int error);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    bool ok() const { return failedStage_ == Stage::None; }
    Stage failedStage() const { return failedStage_; }
    int error() const { return error_; } // errno of the failed step, 0 when ok

    std::span<const std::byte> bytes() const { return {data_, size_}; }

    // Unmaps now; the view is empty afterwards.
    void reset();

private:
    MappedFile() = default;

    std::byte* data_ = nullptr;
    std::size_t size_ = 0;
    Stage failedStage_ = Stage::None;
    int error_ = 0;
};

} // namespace tavrix::platform

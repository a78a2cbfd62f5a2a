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
    // The step that failed: opening (or creating) the file, reading (or setting) its size, or
    // mapping it.
    enum class Stage { None, Open, Size, Map };

    // A read-only view of an existing file. A folder fails at Open with EISDIR.
    static MappedFile openReadOnly(const std::string& path);
    // Creates the file (an existing one is replaced), gives it exactly `length` bytes with its
    // disk space reserved, so that a full disk fails here instead of while writing, and maps it
    // writable. A file created before a later step failed stays: empty, or `length` zero bytes.
    static MappedFile createWritable(const std::string& path, std::uint64_t length);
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
    // The same view, writable; empty for a read-only mapping.
    std::span<std::byte> writableBytes() const {
        return writable_ ? std::span<std::byte>(data_, size_) : std::span<std::byte>();
    }

    // Unmaps now; the view is empty afterwards.
    void reset();

private:
    MappedFile() = default;

    std::byte* data_ = nullptr;
    std::size_t size_ = 0;
    bool writable_ = false;
    Stage failedStage_ = Stage::None;
    int error_ = 0;
};

} // namespace tavrix::platform

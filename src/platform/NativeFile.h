#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace tavrix::platform {

// Owns an open file of the system: a descriptor on POSIX systems, a HANDLE on Windows. Closed
// when the object goes.
class NativeFile {
public:
    static constexpr std::intptr_t kNone = -1;

    NativeFile() = default;
    explicit NativeFile(std::intptr_t native) : native_(native) {}
    NativeFile(NativeFile&& other) noexcept : native_(std::exchange(other.native_, kNone)) {}
    NativeFile& operator=(NativeFile&& other) noexcept {
        if (this != &other) {
            closeQuietly();
            native_ = std::exchange(other.native_, kNone);
        }
        return *this;
    }
    NativeFile(const NativeFile&) = delete;
    NativeFile& operator=(const NativeFile&) = delete;
    ~NativeFile() { closeQuietly(); }

    std::intptr_t native() const { return native_; }
    explicit operator bool() const { return native_ != kNone; }

    // Reads what comes, up to out's size: the count read (0 at the end of the file), or minus
    // the errno of a failed read.
    std::int64_t readSome(std::span<std::byte> out) const;

private:
    void closeQuietly();

    std::intptr_t native_ = kNone;
};

} // namespace tavrix::platform

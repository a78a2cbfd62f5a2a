#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tavrix::platform {

using Bytes = std::span<const std::byte>;

// Bounds-checked little-endian (and big-endian) reads over a byte span. Every read names its
// absolute offset, takes it in 64 bits and fails (std::nullopt) when any byte would lie past the
// end.
class ByteReader {
public:
    explicit ByteReader(Bytes data) : data_(data) {}

    std::uint64_t size() const { return data_.size(); }
    Bytes data() const { return data_; }

    // True when [offset, offset + length) lies within the data (no wrap-around).
    bool contains(std::uint64_t offset, std::uint64_t length) const {
        return offset <= data_.size() && length <= data_.size() - offset;
    }

    std::optional<std::uint8_t> u8(std::uint64_t offset) const {
        if (!contains(offset, 1))
            return std::nullopt;
        return static_cast<std::uint8_t>(data_[offset]);
    }

    std::optional<std::uint16_t> u16(std::uint64_t offset) const {
        if (!contains(offset, 2))
            return std::nullopt;
        return static_cast<std::uint16_t>(byteAt(offset) | byteAt(offset + 1) << 8);
    }

    std::optional<std::uint32_t> u32(std::uint64_t offset) const {
        if (!contains(offset, 4))
            return std::nullopt;
        return byteAt(offset) | byteAt(offset + 1) << 8 | byteAt(offset + 2) << 16 |
               static_cast<std::uint32_t>(byteAt(offset + 3)) << 24;
    }

    // Big-endian reads, for formats that store their numbers most significant byte first.
    std::optional<std::uint16_t> u16be(std::uint64_t offset) const {
        if (!contains(offset, 2))
            return std::nullopt;
        return static_cast<std::uint16_t>(byteAt(offset) << 8 | byteAt(offset + 1));
    }

    std::optional<std::uint32_t> u32be(std::uint64_t offset) const {
        if (!contains(offset, 4))
            return std::nullopt;
        return static_cast<std::uint32_t>(byteAt(offset)) << 24 | byteAt(offset + 1) << 16 |
               byteAt(offset + 2) << 8 | byteAt(offset + 3);
    }

    // The sub-span [offset, offset + length), or nothing when it does not lie within the data.
    std::optional<Bytes> bytes(std::uint64_t offset, std::uint64_t length) const {
        if (!contains(offset, length))
            return std::nullopt;
        return data_.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
    }

    // True when the data holds exactly the characters of `expected` at offset.
    bool matches(std::uint64_t offset, std::string_view expected) const {
        const auto found = bytes(offset, expected.size());
        if (!found)
            return false;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if ((*found)[i] != static_cast<std::byte>(expected[i]))
                return false;
        }
        return true;
    }

private:
    std::uint32_t byteAt(std::uint64_t offset) const {
        return static_cast<std::uint32_t>(data_[static_cast<std::size_t>(offset)]);
    }

    Bytes data_;
};

// Little-endian stores for building files in memory.
inline void storeU16(std::byte* out, std::uint16_t value) {
    out[0] = static_cast<std::byte>(value & 0xFF);
    out[1] = static_cast<std::byte>(value >> 8);
}

inline void storeU32(std::byte* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<std::byte>((value >> (8 * i)) & 0xFF);
}

} // namespace tavrix::platform

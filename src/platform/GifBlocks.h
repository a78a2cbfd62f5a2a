#pragma once

#include "platform/ByteReader.h"

#include <cstdint>
#include <optional>

// The two pieces of GIF structure that every reader of the format needs: the size of a colour
// table and the walk over a chain of sub-blocks (a size byte s and s bytes, repeated up to a
// size byte 0).
namespace tavrix::platform {

// The entries of the colour table that a flags byte (the screen descriptor's or an image's)
// announces: 2^(k+1) when bit 7 is set, k its low three bits; 0 when there is no table.
inline std::uint64_t gifColourTableEntries(std::uint8_t flags) {
    return (flags & 0x80) != 0 ? std::uint64_t{2} << (flags & 0x07) : 0;
}

// The same in bytes: three a colour.
inline std::uint64_t gifColourTableBytes(std::uint8_t flags) {
    return 3 * gifColourTableEntries(flags);
}

// Walks the chain of sub-blocks at `at`, handing `payload` the bytes of each whole block in
// order. Gives the offset after the terminating size byte, or nothing when the chain runs past
// the end of the data (the blocks before that were handed on).
template <typename Payload>
std::optional<std::uint64_t> walkGifSubBlocks(const ByteReader& reader, std::uint64_t at,
                                              Payload&& payload) {
    for (;;) {
        const auto size = reader.u8(at);
        if (!size)
            return std::nullopt;
        if (*size == 0)
            return at + 1;
        const auto block = reader.bytes(at + 1, *size);
        if (!block)
            return std::nullopt;
        payload(*block);
        at += 1u + *size;
    }
}

// The offset after the chain of sub-blocks at `at`, or nothing when it runs past the end.
inline std::optional<std::uint64_t> skipGifSubBlocks(const ByteReader& reader, std::uint64_t at) {
    return walkGifSubBlocks(reader, at, [](Bytes) {});
}

} // namespace tavrix::platform

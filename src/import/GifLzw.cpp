#include "import/GifLzw.h"

#include "platform/GifBlocks.h"

#include <algorithm>
#include <array>
#include <memory>

namespace tavrix::import {

namespace {

constexpr int kMaxCodeBits = 12;
constexpr unsigned kTableSize = 1u << kMaxCodeBits;

// The sub-blocks' payloads joined, so that codes can straddle block borders freely.
// A chain that runs past the data gives the blocks before: decode what is there.
std::vector<std::uint8_t> joinSubBlocks(const platform::ByteReader& data, std::uint64_t at) {
    std::vector<std::uint8_t> joined;
    platform::walkGifSubBlocks(data, at, [&joined](platform::Bytes block) {
        for (const std::byte b : block)
            joined.push_back(static_cast<std::uint8_t>(b));
    });
    return joined;
}

// Reads LSB-first codes of a varying width.
class CodeReader {
public:
    explicit CodeReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    // False at the end of the data.
    bool read(int width, unsigned& code) {
        while (bits_ < width) {
            if (next_ == bytes_.size())
                return false;
            buffer_ |= static_cast<std::uint32_t>(bytes_[next_++]) << bits_;
            bits_ += 8;
        }
        code = buffer_ & ((1u << width) - 1);
        buffer_ >>= width;
        bits_ -= width;
        return true;
    }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t next_ = 0;
    std::uint32_t buffer_ = 0;
    int bits_ = 0;
};

// The decoder's string table: each code is an earlier code plus one index.
struct StringTable {
    std::array<std::uint16_t, kTableSize> prefix{};
    std::array<std::uint8_t, kTableSize> suffix{};
    std::array<std::uint8_t, kTableSize> first{};
    std::array<std::uint16_t, kTableSize> length{};
};

} // namespace

std::uint64_t decodeGifPixels(platform::Bytes data, std::span<std::uint8_t> pixels) {
    const platform::ByteReader reader(data);
    const auto minimum = reader.u8(0);
    if (!minimum || *minimum < 2 || *minimum > 8)
        return 0;
    const std::vector<std::uint8_t> bytes = joinSubBlocks(reader, 1);
    CodeReader codes(bytes);

    const unsigned clear = 1u << *minimum;
    const unsigned end = clear + 1;
    auto table = std::make_unique<StringTable>();
    for (unsigned literal = 0; literal < clear; ++literal) {
        table->suffix[literal] = table->first[literal] = static_cast<std::uint8_t>(literal);
        table->length[literal] = 1;
    }
    int width = *minimum + 1;
    unsigned next = clear + 2;
    bool havePrevious = false;
    unsigned previous = 0;
    std::uint64_t written = 0;
    const std::uint64_t capacity = pixels.size();

    unsigned code = 0;
    while (written < capacity && codes.read(width, code)) {
        if (code == clear) {
            width = *minimum + 1;
            next = clear + 2;
            havePrevious = false;
            continue;
        }
        if (code == end)
            break;
        if (!havePrevious) {
            if (code >= clear)
                break;
        } else if (code <= next && next < kTableSize) {
            // A new string: the previous one and the first index of this one (of the previous
            // one when this code is the string being defined).
            const unsigned firstOfCode = code < next ? table->first[code] : table->first[previous];
            table->prefix[next] = static_cast<std::uint16_t>(previous);
            table->suffix[next] = static_cast<std::uint8_t>(firstOfCode);
            table->first[next] = table->first[previous];
            table->length[next] = static_cast<std::uint16_t>(table->length[previous] + 1);
            ++next;
            if (next == (1u << width) && width < kMaxCodeBits)
                ++width;
        } else if (code >= next) {
            break; // not defined yet
        }
        // Write the string backwards from its end, cut to what still fits.
        const std::uint64_t length = table->length[code];
        const std::uint64_t fits = std::min(length, capacity - written);
        unsigned at = code;
        for (std::uint64_t i = length; i > 0; --i) {
            if (i <= fits)
                pixels[static_cast<std::size_t>(written + i - 1)] = table->suffix[at];
            at = table->prefix[at];
        }
        written += fits;
        previous = code;
        havePrevious = true;
    }
    return written;
}

namespace {

// Packs codes LSB-first into a buffer large enough for a code per pixel; the bytes are cut into
// sub-blocks at the end.
class CodeWriter {
public:
    // Left uninitialised: only the bytes written are read.
    explicit CodeWriter(std::size_t pixels) : bytes_(new std::byte[pixels * 2 + 16]) {}

    void write(unsigned code, int width) {
        buffer_ |= static_cast<std::uint64_t>(code) << bits_;
        bits_ += width;
        while (bits_ >= 8) {
            bytes_[size_++] = static_cast<std::byte>(buffer_ & 0xFF);
            buffer_ >>= 8;
            bits_ -= 8;
        }
    }

    // Appends the codes as sub-blocks of at most 255 bytes and the terminator.
    void finish(std::vector<std::byte>& out) {
        if (bits_ > 0)
            bytes_[size_++] = static_cast<std::byte>(buffer_ & 0xFF);
        for (std::size_t at = 0; at < size_; at += 255) {
            const std::size_t size = std::min<std::size_t>(255, size_ - at);
            out.push_back(static_cast<std::byte>(size));
            out.insert(out.end(), bytes_.get() + at, bytes_.get() + at + size);
        }
        out.push_back(std::byte{0});
    }

private:
    std::unique_ptr<std::byte[]> bytes_;
    std::size_t size_ = 0;
    std::uint64_t buffer_ = 0;
    int bits_ = 0;
};

// Open addressing from a string (its prefix code and last index, 20 bits) to its code, both
// kept in one word (codes stay below 4095, so the key plus one fits 20 bits); two slots for
// each code, small enough to stay in the processor's first cache.
class StringHash {
public:
    static constexpr unsigned kSlots = 2 * kTableSize;

    void clear() { slots_.fill(0); }

    // The code of the string; when it has none, the string takes `code` and kTableSize is
    // returned. One walk of the slots does both: a miss comes once for every code written.
    unsigned findOrAdd(std::uint32_t key, unsigned code) {
        const std::uint32_t tag = (key + 1) << kMaxCodeBits;
        for (unsigned slot = home(key);; slot = (slot + 1) & (kSlots - 1)) {
            const std::uint32_t entry = slots_[slot];
            if (entry == 0) {
                slots_[slot] = tag | code;
                return kTableSize;
            }
            if ((entry & ~(kTableSize - 1)) == tag)
                return entry & (kTableSize - 1);
        }
    }

private:
    static unsigned home(std::uint32_t key) { return (key * 2654435761u) >> (32 - 13); }

    std::array<std::uint32_t, kSlots> slots_{};
};

static_assert(StringHash::kSlots == 1u << 13);

} // namespace

void encodeGifPixels(std::span<const std::uint8_t> pixels, int minimumCodeSize,
                     std::vector<std::byte>& out) {
    out.push_back(static_cast<std::byte>(minimumCodeSize));
    CodeWriter writer(pixels.size());
    const unsigned clear = 1u << minimumCodeSize;
    const unsigned end = clear + 1;
    auto strings = std::make_unique<StringHash>();
    int width = minimumCodeSize + 1;
    unsigned next = clear + 2;
    writer.write(clear, width);
    if (!pixels.empty()) {
        unsigned current = pixels[0];
        for (std::size_t i = 1; i < pixels.size(); ++i) {
            const std::uint32_t key = current << 8 | pixels[i];
            const unsigned found = strings->findOrAdd(key, next);
            if (found != kTableSize) {
                current = found;
                continue;
            }
            writer.write(current, width);
            if (next == (1u << width) && width < kMaxCodeBits)
                ++width;
            // Start afresh one code before the table is full, as common decoders expect.
            if (++next == kTableSize - 1) {
                writer.write(clear, width);
                strings->clear();
                width = minimumCodeSize + 1;
                next = clear + 2;
            }
            current = pixels[i];
        }
        writer.write(current, width);
    }
    writer.write(end, width);
    writer.finish(out);
}

} // namespace tavrix::import

/*
 * Builds and parses the byte messages exchanged with the decoder program: requests begin "TXDQ",
 * replies begin "TXDR" and a u32 kind. start and append lay down the magic and the little-endian
 * fields that every builder here begins with. readDecoderReply checks the magic, then hands a
 * picture to readPicture or turns a failure's text into its failure, and any malformed reply
 * becomes the one broken-reply failure for the path. replyLength tells a stream reader the whole
 * reply's length from its first bytes, and readRequestHeader refuses headers whose name and data
 * together exceed the caller's limit.
 */
#include "picture/DecoderReply.h"

#include "compiler/PictureLimit.h"
#include "picture/DecoderReasons.h"

#include <algorithm>
#include <cstring>

namespace tavrix::picture {

namespace {

constexpr std::string_view kMagic = "TXDR";
constexpr std::uint32_t kPicture = 1;
constexpr std::uint32_t kFailure = 2;
// Magic, kind, width and height, four bytes each, so the pixels start at byte 16.
constexpr std::uint64_t kPictureHeader = 16;
// A reason is one line of text; a long one is not a reason.
constexpr std::uint32_t kLongestReason = 4096;

// Every malformed reply maps to this single failure, so callers cannot tell which check refused
// it.
platform::Failure broken(const std::string& path) {
    return decoderFailure(path, config::lang::kDecoderBrokenReply);
}

void append(std::vector<std::byte>& out, std::uint32_t value) {
    std::byte bytes[4];
    platform::storeU32(bytes, value);
    out.insert(out.end(), bytes, bytes + 4);
}

std::vector<std::byte> start(std::uint32_t kind) {
    std::vector<std::byte> out;
    for (const char c : kMagic)
        out.push_back(static_cast<std::byte>(c));
    append(out, kind);
    return out;
}

platform::Result<compiler::Image> readPicture(const platform::ByteReader& reader,
                                              const std::string& path) {
    const auto width = reader.u32(8);
    const auto height = reader.u32(12);
    // An empty optional means the reply is too short to hold that side; the limit check keeps the
    // product below within the picture limit before anything is allocated.
    if (!width || !height || *width < 1 || *height < 1 ||
        compiler::sizeAboveLimit(*width, *height, compiler::kPictureLimit))
        return broken(path);
    const std::uint64_t pixelBytes = std::uint64_t{*width} * *height * 4;
    // The size must match exactly: a 2 x 3 picture needs 16 + 2 * 3 * 4 = 40 bytes, and a cut or
    // padded reply is refused.
    if (reader.size() != kPictureHeader + pixelBytes)
        return broken(path);
    compiler::Image image(static_cast<int>(*width), static_cast<int>(*height));
    std::memcpy(image.rgba.data(), reader.data().data() + kPictureHeader, image.rgba.size());
    return image;
}

} // namespace

std::vector<std::byte> pictureReplyHeader(const compiler::Image& image) {
    std::vector<std::byte> out = start(kPicture);
    append(out, static_cast<std::uint32_t>(image.width));
    append(out, static_cast<std::uint32_t>(image.height));
    return out;
}

std::vector<std::byte> failureReply(std::string_view reason) {
    // Cutting to kLongestReason keeps the reply within what readDecoderReply accepts; an empty
    // reason still gives a length of 0, which readDecoderReply treats as broken.
    reason = reason.substr(0, kLongestReason);
    std::vector<std::byte> out = start(kFailure);
    append(out, static_cast<std::uint32_t>(reason.size()));
    for (const char c : reason)
        out.push_back(static_cast<std::byte>(c));
    return out;
}

// The bound a caller can buffer up to; it matches the limit readPicture and replyLength apply.
std::uint64_t largestDecoderReply() {
    return kPictureHeader + static_cast<std::uint64_t>(compiler::kPictureLimit.pixels) * 4;
}

platform::Result<compiler::Image> readDecoderReply(platform::Bytes reply, const std::string& path) {
    const platform::ByteReader reader(reply);
    if (!reader.matches(0, kMagic))
        return broken(path);
    const auto kind = reader.u32(4);
    if (kind == kPicture)
        return readPicture(reader, path);
    // Reached for every kind but a picture, including a reply too short to hold its kind, which
    // then fails kind != kFailure.
    const auto length = reader.u32(8);
    if (kind != kFailure || !length || *length == 0 || *length > kLongestReason ||
        reader.size() != 12 + std::uint64_t{*length})
        return broken(path);
    // The exact-size check above guarantees these bytes lie within the reply, so the optional
    // holds a value.
    const auto text = *reader.bytes(12, *length);
    return failureOfReplyText(
        std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), path);
}

std::vector<std::byte> requestHeader(std::int32_t neededWidth, std::int32_t neededHeight,
                                     std::string_view name, std::uint64_t dataLength) {
    std::vector<std::byte> out;
    for (const char c : std::string_view("TXDQ"))
        out.push_back(static_cast<std::byte>(c));
    // Negative needed sides are sent as 0.
    append(out, static_cast<std::uint32_t>(std::max(neededWidth, 0)));
    append(out, static_cast<std::uint32_t>(std::max(neededHeight, 0)));
    append(out, static_cast<std::uint32_t>(name.size()));
    // The 64-bit length goes low word first, then high, as readRequestHeader puts it back
    // together.
    append(out, static_cast<std::uint32_t>(dataLength & 0xFFFFFFFFu));
    append(out, static_cast<std::uint32_t>(dataLength >> 32));
    return out;
}

std::optional<DecodeRequest> readRequestHeader(platform::Bytes header, std::uint64_t limit) {
    const platform::ByteReader reader(header);
    const auto width = reader.u32(4);
    const auto height = reader.u32(8);
    const auto name = reader.u32(12);
    const auto low = reader.u32(16);
    const auto high = reader.u32(20);
    // Sides above 0x7FFFFFFF would not fit the int32 fields of DecodeRequest.
    if (!reader.matches(0, "TXDQ") || !width || !height || !name || !low || !high ||
        *width > 0x7FFFFFFFu || *height > 0x7FFFFFFFu)
        return std::nullopt;
    const std::uint64_t data = std::uint64_t{*high} << 32 | *low;
    // Comparing against limit - name avoids overflow in name + data: with limit 100 and name 30,
    // data of 70 passes and 71 is refused.
    if (*name > limit || data > limit - *name)
        return std::nullopt;
    return DecodeRequest{static_cast<std::int32_t>(*width), static_cast<std::int32_t>(*height),
                         *name, data};
}

std::optional<std::uint64_t> replyLength(platform::Bytes start) {
    const platform::ByteReader reader(start);
    const auto kind = reader.u32(4);
    if (!reader.matches(0, kMagic) || !kind)
        return std::nullopt;
    // A failure is handled first because its reply may be only 12 bytes, so its length must be
    // known before bytes 12 to 15 exist; a length of 0 passes here though readDecoderReply refuses
    // it.
    if (*kind == kFailure) {
        const auto length = reader.u32(8);
        if (!length || *length > kLongestReason)
            return std::nullopt;
        return 12 + std::uint64_t{*length};
    }
    const auto width = reader.u32(8);
    const auto height = reader.u32(12);
    if (*kind != kPicture || !width || !height || *width < 1 || *height < 1 ||
        compiler::sizeAboveLimit(*width, *height, compiler::kPictureLimit))
        return std::nullopt;
    // For 100 x 50 this gives 16 + 20000 = 20016 bytes.
    return kPictureHeader + std::uint64_t{*width} * *height * 4;
}

} // namespace tavrix::picture

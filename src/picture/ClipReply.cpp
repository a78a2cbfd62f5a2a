/*
 * Builds and parses the byte messages of the clip exchange with the decoder program: the request
 * header sent to it, and the facts, frame and end replies that come back. Every message opens with
 * a four-character magic and a u32 kind, then fixed u32 fields; a frame reply adds width × height
 * × 4 pixel bytes. clipReplyLength lets the reading side learn from a message's first bytes how
 * many bytes to wait for, and readClipReply then decodes the whole message. Failure replies share
 * the picture reply's layout and are handed to its reader.
 */
#include "picture/ClipReply.h"

#include "compiler/PictureLimit.h"
#include "picture/DecoderReasons.h"
#include "picture/DecoderReply.h"

#include <cstring>

namespace tavrix::picture {

namespace {

constexpr std::string_view kRequestMagic = "TXDV";
constexpr std::string_view kReplyMagic = "TXDR";
constexpr std::uint32_t kFailure = 2;
constexpr std::uint32_t kFacts = 3;
constexpr std::uint32_t kFrame = 4;
constexpr std::uint32_t kEnd = 5;
// These lengths count the 8 bytes of magic and kind: facts is 8 + four u32 = 24, a frame's header
// 8 + three u32 = 20, the end 8 + one u32 = 12.
constexpr std::uint64_t kFactsLength = 24;
constexpr std::uint64_t kFrameHeader = 20;
constexpr std::uint64_t kEndLength = 12;

void append(std::vector<std::byte>& out, std::uint32_t value) {
    std::byte bytes[4];
    platform::storeU32(bytes, value);
    out.insert(out.end(), bytes, bytes + 4);
}

// Every message begins with its four magic characters, then its kind as a u32: 8 bytes in all.
std::vector<std::byte> start(std::string_view magic, std::uint32_t kind) {
    std::vector<std::byte> out;
    for (const char c : magic)
        out.push_back(static_cast<std::byte>(c));
    append(out, kind);
    return out;
}

platform::Failure broken(const std::string& path) {
    return decoderFailure(path, config::lang::kDecoderBrokenReply);
}

// A frame needs at least one pixel each way and a size within the picture limit; the length check
// and the frame reader both use this, so neither waits for nor accepts pixels the limit refuses.
bool framePixelsFit(std::uint32_t width, std::uint32_t height) {
    return width >= 1 && height >= 1 &&
           !compiler::sizeAboveLimit(width, height, compiler::kPictureLimit);
}

// Any missing field, a size outside the limit, or a length other than exactly the 20-byte header
// plus the pixels makes the reply broken; for example, a 2 × 3 frame must be 20 + 24 = 44 bytes.
platform::Result<ClipReply> readFrame(const platform::ByteReader& reader, const std::string& path) {
    const auto time = reader.u32(8);
    const auto width = reader.u32(12);
    const auto height = reader.u32(16);
    if (!time || !width || !height || !framePixelsFit(*width, *height) ||
        reader.size() != kFrameHeader + std::uint64_t{*width} * *height * 4)
        return broken(path);
    ClipFrame frame{*time, compiler::Image(static_cast<int>(*width), static_cast<int>(*height))};
    std::memcpy(frame.image.rgba.data(), reader.data().data() + kFrameHeader,
                frame.image.rgba.size());
    return ClipReply{std::move(frame)};
}

} // namespace

// Writes the 36-byte header: magic, action, the five u32 fields in the order readClipRequestHeader
// reads them, then the u64 data length as its low half and then its high half.
std::vector<std::byte> clipRequestHeader(const ClipRequest& request) {
    std::vector<std::byte> out = start(kRequestMagic, static_cast<std::uint32_t>(request.action));
    for (const std::uint32_t value :
         {request.longestSide, request.fromMs, request.toMs, request.stepMs, request.nameLength})
        append(out, value);
    append(out, static_cast<std::uint32_t>(request.dataLength & 0xFFFFFFFFu));
    append(out, static_cast<std::uint32_t>(request.dataLength >> 32));
    return out;
}

// All eight u32 fields are read first; any that the header is too short for comes back empty and
// refuses the request, so a header under 36 bytes never yields one.
std::optional<ClipRequest> readClipRequestHeader(platform::Bytes header, std::uint64_t limit) {
    const platform::ByteReader reader(header);
    const auto action = reader.u32(4);
    const auto longest = reader.u32(8);
    const auto from = reader.u32(12);
    const auto to = reader.u32(16);
    const auto step = reader.u32(20);
    const auto name = reader.u32(24);
    const auto low = reader.u32(28);
    const auto high = reader.u32(32);
    if (!reader.matches(0, kRequestMagic) || !action || !longest || !from || !to || !step ||
        !name || !low || !high || *step == 0 ||
        (*action != static_cast<std::uint32_t>(ClipAction::Describe) &&
         *action != static_cast<std::uint32_t>(ClipAction::Frames)))
        return std::nullopt;
    const std::uint64_t data = std::uint64_t{*high} << 32 | *low;
    // The sum of name and data is checked without adding them: the name alone must fit within the
    // limit, then the data within what is left. With a limit of 100 and a name of 40, data up to
    // 60 passes, and no overflow can let a huge data length through.
    if (*name > limit || data > limit - *name)
        return std::nullopt;
    return ClipRequest{static_cast<ClipAction>(*action), *longest, *from, *to, *step, *name, data};
}

std::vector<std::byte> clipFactsReply(const ClipFacts& facts) {
    std::vector<std::byte> out = start(kReplyMagic, kFacts);
    for (const std::uint32_t value : {facts.durationMs, facts.width, facts.height, facts.frames})
        append(out, value);
    return out;
}

std::vector<std::byte> clipFrameReplyHeader(std::uint32_t timeMs, const compiler::Image& image) {
    std::vector<std::byte> out = start(kReplyMagic, kFrame);
    append(out, timeMs);
    append(out, static_cast<std::uint32_t>(image.width));
    append(out, static_cast<std::uint32_t>(image.height));
    return out;
}

std::vector<std::byte> clipEndReply(std::uint32_t frames) {
    std::vector<std::byte> out = start(kReplyMagic, kEnd);
    append(out, frames);
    return out;
}

// Under 12 bytes nothing is decided, since every reply holds at least the magic, the kind and one
// u32. A default ClipReplyLength means Broken.
ClipReplyLength clipReplyLength(platform::Bytes start) {
    const platform::ByteReader reader(start);
    if (reader.size() < 12)
        return {ReplyStart::NeedMore, 12};
    const auto kind = reader.u32(4);
    if (!reader.matches(0, kReplyMagic))
        return {};
    // With at least 12 bytes present, the kind at offset 4 is always there, so it is used without
    // a check.
    switch (*kind) {
    case kFailure:
        // A failure's length comes from the picture reply's own length reader, as both share that
        // layout.
        if (const auto length = replyLength(start))
            return {ReplyStart::Known, *length};
        return {};
    case kEnd:
        return {ReplyStart::Known, kEndLength};
    case kFacts:
        return {ReplyStart::Known, kFactsLength};
    case kFrame: {
        if (reader.size() < kFrameHeader)
            return {ReplyStart::NeedMore, kFrameHeader};
        const auto width = reader.u32(12);
        const auto height = reader.u32(16);
        // Width and height decide how many bytes to wait for, so a frame above the picture limit
        // is refused here, before any of its pixels are read.
        if (!framePixelsFit(*width, *height))
            return {};
        return {ReplyStart::Known, kFrameHeader + std::uint64_t{*width} * *height * 4};
    }
    default:
        return {};
    }
}

// Each kind must have exactly its fixed length: extra or missing bytes make the reply broken
// rather than being ignored.
platform::Result<ClipReply> readClipReply(platform::Bytes reply, const std::string& path) {
    const platform::ByteReader reader(reply);
    const auto kind = reader.u32(4);
    if (!reader.matches(0, kReplyMagic) || !kind)
        return broken(path);
    switch (*kind) {
    case kFailure: {
        // The picture's reply reader tells the decoder's reason, or a broken reply.
        const platform::Result<compiler::Image> failed = readDecoderReply(reply, path);
        // A failure-kind reply that the picture reader accepts as an image holds no reason at all,
        // so it counts as broken.
        return failed.ok() ? broken(path) : failed.failure();
    }
    case kFacts: {
        if (reader.size() != kFactsLength)
            return broken(path);
        return ClipReply{
            ClipFacts{*reader.u32(8), *reader.u32(12), *reader.u32(16), *reader.u32(20)}};
    }
    case kFrame:
        return readFrame(reader, path);
    case kEnd:
        if (reader.size() != kEndLength)
            return broken(path);
        return ClipReply{ClipEnd{*reader.u32(8)}};
    default:
        return broken(path);
    }
}

} // namespace tavrix::picture

// Reads the VTF 7.0/7.1 files drawn in VtfWriter.cpp: a header of at least 64 bytes, the low-res
// image at the header's end, then every mip level from the smallest to the largest, each
// holding all frames in order.
#include "compiler/VtfReader.h"

#include "compiler/LevelCodec.h"
#include "compiler/MipChain.h"
#include "compiler/VtfFormat.h"

#include <algorithm>
#include <bit>

namespace tavrix::compiler {

namespace {

// Every failure in this reader leaves the file name empty.
platform::Failure broken(std::string reason) {
    return platform::Failure{{}, std::move(reason)};
}

// Each read is dereferenced without a check, so this may run only after the first kHeaderSize
// bytes are known to be present; the last field, at offset 62, ends within them.
VtfHeader headerFields(const platform::ByteReader& r) {
    using namespace vtf;
    VtfHeader h;
    h.versionMajor = *r.u32(kOffsetVersionMajor);
    h.versionMinor = *r.u32(kOffsetVersionMinor);
    h.headerSize = *r.u32(kOffsetHeaderSize);
    h.width = *r.u16(kOffsetWidth);
    h.height = *r.u16(kOffsetHeight);
    h.flags = *r.u32(kOffsetFlags);
    h.frames = *r.u16(kOffsetFrames);
    h.firstFrame = *r.u16(kOffsetFirstFrame);
    for (int c = 0; c < 3; ++c)
        h.reflectivity[c] = std::bit_cast<float>(*r.u32(kOffsetReflectivity + 4 * c));
    h.bumpScale = std::bit_cast<float>(*r.u32(kOffsetBumpScale));
    h.highResFormat = *r.u32(kOffsetHighResFormat);
    h.mipCount = *r.u8(kOffsetMipCount);
    h.lowResFormat = *r.u32(kOffsetLowResFormat);
    h.lowResWidth = *r.u8(kOffsetLowResWidth);
    h.lowResHeight = *r.u8(kOffsetLowResHeight);
    return h;
}

std::string fieldProblem(const VtfHeader& h, std::uint64_t size) {
    // Only 7.0 and 7.1 pass: 7.2 fails on the minor version, 6.x and 8.x on the major.
    if (h.versionMajor != vtf::kVersionMajor || h.versionMinor > vtf::kVersionMinor) {
        return "version " + std::to_string(h.versionMajor) + "." + std::to_string(h.versionMinor) +
               " is not read (7.0 and 7.1 are)";
    }
    // The header size is where the image data begins, so it must be at least 64 bytes and no more
    // than the file.
    if (h.headerSize < vtf::kHeaderSize || h.headerSize > size)
        return "the header size " + std::to_string(h.headerSize) + " does not fit the file";
    if (h.width == 0 || h.height == 0 || h.frames == 0)
        return "the texture has no pixels or no frames";
    // A 1 x 1 size query tests whether levelDataSize knows the format; frameSize dereferences its
    // result only because this passed.
    if (!levelDataSize(1, 1, h.highResFormat))
        return "the image format " + std::to_string(h.highResFormat) + " is not read";
    // The count may be below the full chain; the levels stored are then the largest ones, and
    // offsets count from the smallest stored, mipCount - 1.
    if (h.mipCount < 1 || h.mipCount > mipLevelCount(h.width, h.height))
        return "the mip count " + std::to_string(h.mipCount) + " does not fit the size";
    if (h.lowResFormat != vtf::kFormatNone && h.lowResFormat != vtf::kFormatDxt1)
        return "the low-res format " + std::to_string(h.lowResFormat) + " is not read";
    return {};
}

std::uint64_t lowResSize(const VtfHeader& h) {
    if (h.lowResFormat == vtf::kFormatNone)
        return 0;
    // Reached only for DXT1, the one other format fieldProblem lets through.
    return *levelDataSize(h.lowResWidth, h.lowResHeight, h.lowResFormat);
}

int mipSide(int side, int mip) {
    // A side halves at each level but stops at 1: a 64-wide texture at level 8 is 1 wide, not 0.
    return std::max(1, side >> mip);
}

std::uint64_t frameSize(const VtfHeader& h, int mip) {
    return *levelDataSize(mipSide(h.width, mip), mipSide(h.height, mip), h.highResFormat);
}

// Where a level begins: after the header, the low-res image and all smaller levels.
std::uint64_t levelOffset(const VtfHeader& h, int mip) {
    // With 3 levels and 2 frames, level 0 starts after two frames each of levels 2 and 1; mip -1
    // also counts level 0, giving the end of all image data.
    std::uint64_t offset = std::uint64_t{h.headerSize} + lowResSize(h);
    for (int smaller = h.mipCount - 1; smaller > mip; --smaller)
        offset += frameSize(h, smaller) * static_cast<std::uint64_t>(h.frames);
    return offset;
}

} // namespace

platform::Result<VtfHeader> readVtfHeader(platform::Bytes data) {
    const platform::ByteReader reader(data);
    // Checked first, so a file that does not start with the signature is reported as not VTF.
    if (!reader.matches(vtf::kOffsetSignature, vtf::kSignature))
        return broken("not a VTF texture (no \"VTF\" signature)");
    if (!reader.contains(0, vtf::kHeaderSize))
        return broken("the VTF header is truncated");
    const VtfHeader header = headerFields(reader);
    if (auto problem = fieldProblem(header, reader.size()); !problem.empty())
        return broken(problem);
    // The end of all image data, checked once so that a file cut short fails here with the size
    // its header needs.
    const std::uint64_t end = levelOffset(header, -1);
    if (end > reader.size()) {
        return broken("the texture is truncated (" + std::to_string(reader.size()) +
                      " bytes, its header needs " + std::to_string(end) + ")");
    }
    return header;
}

platform::Result<Image> decodeVtfFrame(platform::Bytes data, const VtfHeader& header, int mip,
                                       int frame) {
    // levelOffset and frameSize take mip as given, so the request is bounded by the header first.
    if (mip < 0 || mip >= header.mipCount || frame < 0 || frame >= header.frames)
        return broken("the texture has no mip level " + std::to_string(mip) + " frame " +
                      std::to_string(frame));
    const std::uint64_t size = frameSize(header, mip);
    // Frames of one level lie back to back: frame 2 starts two frame sizes after the level's
    // start.
    const auto bytes = platform::ByteReader(data).bytes(
        levelOffset(header, mip) + size * static_cast<std::uint64_t>(frame), size);
    if (!bytes)
        return broken("the texture is truncated");
    return decodeLevel(*bytes, mipSide(header.width, mip), mipSide(header.height, mip),
                       header.highResFormat);
}

} // namespace tavrix::compiler

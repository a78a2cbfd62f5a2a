/*
 * Builds a spray's VTF file one frame at a time and checks the size a first frame must have. The
 * first addFrame runs start, which fixes the size, storage format, flags and level count, and
 * encodes any far-picture levels once. Every later frame must match that size. Each frame's mip
 * chain is encoded as it arrives and appended level by level to content_, with the far levels'
 * encoded data following the frame's own. finish fills in the averaged reflectivity and writes the
 * file, so it comes after the last frame.
 */
#include "compiler/TextureBuilder.h"

#include "compiler/LevelCodec.h"
#include "compiler/MipChain.h"
#include "compiler/TextureLimits.h"
#include "compiler/VtfFormat.h"
#include "compiler/VtfSize.h"

#include <limits>

namespace tavrix::compiler {

namespace {

// Zero and negatives fail. For a positive side, subtracting one clears its highest bit only when
// that is its single set bit: 8 & 7 is 0, but 12 & 11 is 8.
bool isPowerOfTwo(int side) {
    return side > 0 && (side & (side - 1)) == 0;
}

std::string sizeText(const Image& image) {
    return std::to_string(image.width) + " x " + std::to_string(image.height);
}

} // namespace

platform::Outcome checkTextureSize(const Image& first) {
    // Tested before the limit, so a side such as 5000 is reported as not a power of two rather
    // than as too large.
    if (!isPowerOfTwo(first.width) || !isPowerOfTwo(first.height))
        return platform::Failure{"", "the picture is " + sizeText(first) +
                                         " pixels; its sides must be powers of two"};
    if (first.width > kLargestSide || first.height > kLargestSide) {
        return platform::Failure{"", "the picture is " + sizeText(first) + " pixels; sides above " +
                                         std::to_string(kLargestSide) + " are not supported"};
    }
    return {};
}

void TextureBuilder::fadeTo(int firstLevel, std::vector<Image> levels) {
    fadeLevel_ = static_cast<std::size_t>(firstLevel);
    fadeLevels_ = std::move(levels);
}

platform::Outcome TextureBuilder::start(const Image& first) {
    if (platform::Outcome refused = checkTextureSize(first); refused.failed())
        return refused;
    content_.width = first.width;
    content_.height = first.height;
    content_.flags = sprayFlagsFor(format_);
    content_.highResFormat = highResFormatFor(first.width, first.height, format_);
    content_.levels.resize(static_cast<std::size_t>(mipLevelCount(first.width, first.height)));
    // The frame's own chain covers levels 0 to fadeLevel_ - 1 and the far picture supplies the
    // rest, so the two counts must add up to the level count exactly.
    if (fadeLevel_ > 0 && fadeLevel_ + fadeLevels_.size() != content_.levels.size())
        return platform::Failure{"", "the far picture's levels do not fit the frame's"};
    // Encoded once here; addLevels appends these same bytes for every frame.
    for (const Image& level : fadeLevels_)
        fadeData_.push_back(encodeLevel(level, content_.highResFormat));
    return {};
}

platform::Outcome TextureBuilder::addFrame(Image frame) {
    if (frameCount() == 0) {
        if (platform::Outcome refused = start(frame); refused.failed())
            return refused;
    } else if (frame.width != content_.width || frame.height != content_.height) {
        return platform::Failure{
            "", "the frame is " + sizeText(frame) + " pixels, the first frame " +
                    std::to_string(content_.width) + " x " + std::to_string(content_.height)};
    }
    // Tested after start, so the frame that would be the 65536th is refused here; the count stays
    // within 16 bits.
    if (frameCount() == std::numeric_limits<std::uint16_t>::max())
        return platform::Failure{"", "a texture holds at most 65535 frames"};

    // The full-size frame is measured before it is moved into buildMipChain.
    reflectivity_.add(frame);
    // A fading spray needs only the frame's own levels above the far picture's.
    addLevels(
        buildMipChain(std::move(frame), fadeLevel_ > 0 ? fadeLevel_ : content_.levels.size()));
    return {};
}

void TextureBuilder::addLevels(std::vector<Image> chain) {
    // Only the first frame supplies the low-res image. When fading, the chain can stop above the
    // low-res level, which then comes from the far levels: with a chain of 5 levels and low-res
    // index 6, it is fadeLevels_[1].
    if (frameCount() == 0) {
        const auto lowResIndex =
            static_cast<std::size_t>(lowResLevelIndex(content_.width, content_.height));
        const Image& lowRes = lowResIndex < chain.size() ? chain[lowResIndex]
                                                         : fadeLevels_[lowResIndex - chain.size()];
        content_.lowResWidth = lowRes.width;
        content_.lowResHeight = lowRes.height;
        content_.lowRes = encodeLevel(lowRes, vtf::kFormatDxt1);
    }
    // Each level collects one encoded image per frame, so frames keep their order within every
    // level.
    for (std::size_t mip = 0; mip < chain.size(); ++mip)
        content_.levels[mip].push_back(encodeLevel(chain[mip], content_.highResFormat));
    for (std::size_t i = 0; i < fadeData_.size(); ++i)
        content_.levels[chain.size() + i].push_back(fadeData_[i]);
}

std::vector<std::byte> TextureBuilder::finish() {
    content_.reflectivity = reflectivity_.average();
    return writeVtf(content_);
}

platform::Result<std::vector<std::byte>> compileTexture(std::vector<Image> frames,
                                                        TextureFormat format) {
    TextureBuilder builder;
    builder.storeAs(format);
    for (Image& frame : frames) {
        if (platform::Outcome refused = builder.addFrame(std::move(frame)); refused.failed())
            return refused.failure();
    }
    // An empty frame list never reaches start, so it fails here instead of writing a texture with
    // no size.
    if (builder.frameCount() == 0)
        return platform::Failure{"", "no frames"};
    return builder.finish();
}

} // namespace tavrix::compiler

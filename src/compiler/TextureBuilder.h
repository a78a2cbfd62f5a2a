#pragma once

#include "compiler/Image.h"
#include "compiler/Reflectivity.h"
#include "compiler/TextureFormat.h"
#include "compiler/VtfWriter.h"
#include "platform/Result.h"

#include <cstddef>
#include <vector>

namespace tavrix::compiler {

// Turns frames, one at a time, into a spray texture: mip levels compressed as soon as a frame
// arrives, so that only the compressed data of earlier frames stays in memory.
class TextureBuilder {
public:
    // Makes a fading spray: from `firstLevel` on every frame shows `levels` (fadeLevels' result
    // for the first frame's size) instead of its own. Before the first frame only.
    void fadeTo(int firstLevel, std::vector<Image> levels);

    // How the pictures are stored; Standard unless told. Before the first frame only.
    void storeAs(TextureFormat format) { format_ = format; }

    // Adds the next frame. The first frame fixes the size (power-of-two sides up to
    // kLargestSide); a failure, naming no file, when the frame cannot join the texture.
    platform::Outcome addFrame(Image frame);

    int frameCount() const { return content_.frameCount(); }

    // The VTF file of the frames added so far (at least one).
    std::vector<std::byte> finish();

private:
    platform::Outcome start(const Image& first);
    void addLevels(std::vector<Image> chain);

    VtfContent content_;
    TextureFormat format_ = TextureFormat::Standard;
    Reflectivity reflectivity_;
    std::size_t fadeLevel_ = 0; // 0: the spray shows its own frames at every level
    std::vector<Image> fadeLevels_;
    std::vector<std::vector<std::byte>> fadeData_; // fadeLevels_ encoded once for every frame
};

// Whether a first frame of this size can make a texture: sides powers of two up to kLargestSide.
// The failure names no file.
platform::Outcome checkTextureSize(const Image& first);

// All frames at once: the VTF file, or why the first frame that cannot join was refused.
platform::Result<std::vector<std::byte>>
compileTexture(std::vector<Image> frames, TextureFormat format = TextureFormat::Standard);

} // namespace tavrix::compiler

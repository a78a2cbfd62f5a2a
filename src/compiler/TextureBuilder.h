#pragma once

#include "compiler/Image.h"
#include "compiler/Reflectivity.h"
#include "compiler/VtfWriter.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tavrix::compiler {

// Turns frames, one at a time, into a spray texture: mip levels compressed as soon as a frame
// arrives, so that only the compressed data of earlier frames stays in memory.
class TextureBuilder {
public:
    // Adds the next frame. The first frame fixes the size (power-of-two sides up to
    // kLargestSide); the reason when the frame cannot join the texture.
    std::optional<std::string> addFrame(Image frame);

    int frameCount() const { return content_.frameCount(); }

    // The VTF file of the frames added so far (at least one).
    std::vector<std::byte> finish();

private:
    std::optional<std::string> start(const Image& first);

    VtfContent content_;
    Reflectivity reflectivity_;
};

// All frames at once; the reason of the first frame that cannot join.
struct CompiledTexture {
    std::vector<std::byte> file;
    std::string failure; // empty on success
};
CompiledTexture compileTexture(std::vector<Image> frames);

} // namespace tavrix::compiler

/*
 * Builds the far picture's mip levels for a fading spray. It first checks that the far picture's
 * sides are powers of two, then halves the picture until it is the size of spray level
 * `firstLevel`. If the sizes match, the mip chain is built from that reduced picture. Worked
 * example: a 256 x 128 spray at level 2 needs 64 x 32, and a 256 x 128 far picture reaches it
 * after two halvings.
 */
#include "compiler/FadeLevels.h"

#include "compiler/MipChain.h"

#include <algorithm>
#include <string>

namespace tavrix::compiler {

namespace {

bool isPowerOfTwo(int side) {
    return side > 0 && (side & (side - 1)) == 0;
}

std::string sizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

} // namespace

platform::Result<std::vector<Image>> fadeLevels(Image far, int width, int height, int firstLevel) {
    // The level's size is the spray's size shifted right by the level and held at 1 or more; 256
    // >> 9 gives 1, not 0.
    const int levelWidth = std::max(1, width >> firstLevel);
    const int levelHeight = std::max(1, height >> firstLevel);
    const std::string farSize = "the far picture is " + sizeText(far.width, far.height) + " pixels";
    if (!isPowerOfTwo(far.width) || !isPowerOfTwo(far.height))
        return platform::Failure{"", farSize + "; its sides must be powers of two"};

    // Halving keeps the shape until a side reaches 1, as it does for the spray's own levels.
    while (far.width > levelWidth || far.height > levelHeight) {
        // Once one side has dropped below its target while the other is still larger, no further
        // halving can match, so the size check below reports the failure.
        if (far.width < levelWidth || far.height < levelHeight)
            break;
        far = halveImage(far);
    }
    if (far.width != levelWidth || far.height != levelHeight) {
        return platform::Failure{"", farSize + "; it must reduce to the " +
                                         sizeText(levelWidth, levelHeight) + " pixels of level " +
                                         std::to_string(firstLevel) +
                                         ", being that size or larger in the spray's proportions"};
    }
    return buildMipChain(std::move(far));
}

} // namespace tavrix::compiler

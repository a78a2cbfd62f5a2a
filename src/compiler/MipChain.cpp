#include "compiler/MipChain.h"

#include "compiler/SrgbCurve.h"

#include <algorithm>

namespace tavrix::compiler {

int mipLevelCount(int width, int height) {
    int levels = 1;
    for (int side = std::max(width, height); side > 1; side /= 2)
        ++levels;
    return levels;
}

namespace {

// One pixel of the smaller level from four of the larger. Colour is weighted by alpha, so that
// whatever colour hides under fully transparent pixels never reaches a visible one; a group that
// is fully transparent keeps the plain mean of its colours.
void averageBox(const SrgbCurve& curve, const std::uint8_t* const (&box)[4], std::uint8_t* out) {
    const int alphaSum = box[0][3] + box[1][3] + box[2][3] + box[3][3];
    float weight[4];
    for (int i = 0; i < 4; ++i)
        weight[i] = alphaSum > 0 ? static_cast<float>(box[i][3]) : 1.0f;
    const float scale = 1.0f / (alphaSum > 0 ? static_cast<float>(alphaSum) : 4.0f);
    for (int c = 0; c < 3; ++c) {
        float weighted = 0;
        for (int i = 0; i < 4; ++i)
            weighted += curve.toLinear(box[i][c]) * weight[i];
        out[c] = curve.toCode(weighted * scale);
    }
    out[3] = static_cast<std::uint8_t>((alphaSum + 2) / 4);
}

} // namespace

Image halveImage(const Image& level) {
    const SrgbCurve& curve = SrgbCurve::instance();
    Image half(std::max(1, level.width / 2), std::max(1, level.height / 2));
    const int stepX = level.width > 1 ? 1 : 0;
    const int stepY = level.height > 1 ? 1 : 0;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const int left = x * (1 + stepX);
            const int top = y * (1 + stepY);
            const std::uint8_t* box[4] = {level.pixel(left, top), level.pixel(left + stepX, top),
                                          level.pixel(left, top + stepY),
                                          level.pixel(left + stepX, top + stepY)};
            std::uint8_t* out = half.pixel(x, y);
            averageBox(curve, box, out);
        }
    }
    return half;
}

std::vector<Image> buildMipChain(Image picture, std::size_t most) {
    std::vector<Image> chain;
    chain.push_back(std::move(picture));
    while ((chain.back().width > 1 || chain.back().height > 1) && chain.size() < most)
        chain.push_back(halveImage(chain.back()));
    return chain;
}

} // namespace tavrix::compiler

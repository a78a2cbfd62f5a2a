/*
 * Tests scaleBilinear on a small 5 x 3 picture whose channels each change in a different way. One
 * test pins the exact bytes the scaler must produce when shrinking, growing, shrinking one axis
 * while growing the other, and reducing to a single pixel. The other checks that scaling to the
 * picture's own size leaves every byte as it was, and that a uniform colour stays uniform at
 * several sizes, including very thin ones.
 */
#include "compiler/ImageScaling.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavrix::compiler {
namespace {

// 5 x 3: red rises along the rows, green down the columns, blue a checker, alpha a ramp.
Image ramps() {
    Image picture(5, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            std::uint8_t* pixel = picture.pixel(x, y);
            // Every value stays within 0..255 before the cast: red 0..240, green 0, 120 or 240,
            // and alpha 255 down to 255 - 200 - 14 = 41.
            pixel[0] = static_cast<std::uint8_t>(x * 60);
            pixel[1] = static_cast<std::uint8_t>(y * 120);
            pixel[2] = static_cast<std::uint8_t>((x + y) % 2 * 255);
            pixel[3] = static_cast<std::uint8_t>(255 - x * 50 - y * 7);
        }
    }
    return picture;
}

// What the image library Tavrix scaled with before (FreeImage 3.18, FILTER_BILINEAR) made of the
// ramps: sprays made from the same pictures stay the same. Shrinking, growing, both at once
// (which filters the columns first) and to one pixel.
TEST(ImageScaling, GivesWhatTheFormerLibraryGave) {
    // Each expected buffer is rows from the top, four bytes (r, g, b, a) per pixel.
    const struct {
        int width;
        int height;
        std::vector<std::uint8_t> rgba;
    } cases[] = {
        {4, 2, {15, 45,  112, 240, 85, 45,  133, 181, 155, 45,  133, 123, 225, 45,  112, 65,
                15, 195, 112, 232, 85, 195, 133, 173, 155, 195, 133, 115, 225, 195, 112, 56}},
        {8, 4, {0,   0,   0,   255, 26,  0,   112, 233, 64,  0,   239, 202, 101, 0,   80,  171,
                139, 0,   80,  139, 176, 0,   239, 108, 214, 0,   112, 77,  240, 0,   0,   55,
                0,   75,  159, 251, 26,  75,  131, 229, 64,  75,  100, 198, 101, 75,  139, 167,
                139, 75,  139, 135, 176, 75,  100, 104, 214, 75,  131, 73,  240, 75,  159, 51,
                0,   165, 159, 245, 26,  165, 131, 223, 64,  165, 100, 192, 101, 165, 139, 161,
                139, 165, 139, 129, 176, 165, 100, 98,  214, 165, 131, 67,  240, 165, 159, 45,
                0,   240, 0,   241, 26,  240, 112, 219, 64,  240, 239, 188, 101, 240, 80,  157,
                139, 240, 80,  125, 176, 240, 239, 94,  214, 240, 112, 63,  240, 240, 0,   41}},
        {2, 8, {60, 0,   116, 205, 180, 0,   116, 105, 60, 8,   117, 205, 180, 8,   117, 105,
                60, 53,  126, 202, 180, 53,  126, 102, 60, 98,  135, 199, 180, 98,  135, 99,
                60, 143, 135, 197, 180, 143, 135, 97,  60, 188, 126, 194, 180, 188, 126, 94,
                60, 233, 117, 191, 180, 233, 117, 91,  60, 240, 116, 191, 180, 240, 116, 91}},
        {1, 1, {120, 120, 125, 148}},
    };
    const Image picture = ramps();
    for (const auto& c : cases) {
        const Image scaled = scaleBilinear(picture, c.width, c.height);
        EXPECT_EQ(scaled.width, c.width);
        EXPECT_EQ(scaled.height, c.height);
        EXPECT_EQ(scaled.rgba, c.rgba) << c.width << " x " << c.height;
    }
}

TEST(ImageScaling, KeepsAPictureOfItsOwnSizeAndAPlainColourAtAnySize) {
    const Image picture = ramps();
    // Scaling to the same size must be an exact copy, not a resample that rounds.
    EXPECT_EQ(scaleBilinear(picture, 5, 3).rgba, picture.rgba);

    Image plain(7, 5);
    for (std::size_t i = 0; i < plain.rgba.size(); i += 4) {
        plain.rgba[i] = 10;
        plain.rgba[i + 1] = 200;
        plain.rgba[i + 2] = 77;
        plain.rgba[i + 3] = 128;
    }
    // For a uniform source, every output byte must equal the source channel at index i % 4,
    // whatever the target size.
    for (const auto& [width, height] : {std::pair{1, 1}, {2, 64}, {64, 2}, {16, 16}}) {
        const Image scaled = scaleBilinear(plain, width, height);
        for (std::size_t i = 0; i < scaled.rgba.size(); ++i)
            ASSERT_EQ(scaled.rgba[i], plain.rgba[i % 4]) << width << " x " << height;
    }
}

} // namespace
} // namespace tavrix::compiler

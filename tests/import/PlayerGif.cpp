/*
 * Builds the animated GIF that PlayerGif.h describes. The first frame covers the whole 640 x 421
 * screen and has no see-through index. Each later frame is a smaller rectangle at a shifting
 * position, and index 255 is see-through in it. Every pixel outside the 20 x 20 corner squares
 * takes its value mod 255, so index 255 appears only in those corners.
 */
#include "PlayerGif.h"

namespace tavrix::testing {

GifBuilder playerGif(int frames) {
    constexpr std::uint16_t kWidth = kPlayerGifWidth;
    constexpr std::uint16_t kHeight = kPlayerGifHeight;
    GifBuilder gif(0, "89a", kWidth, kHeight);
    gif.application();
    GifBuilder::Picture picture{0, 0, kWidth, kHeight, {}, 256, 0, false};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            picture.pixels.push_back(static_cast<std::uint8_t>((x / 3 + y / 2) % 255));
    gif.graphicControl(4, 1, std::nullopt).image(picture);
    for (int frame = 1; frame < frames; ++frame) {
        // A moving rectangle of 240 x 160 to 400 x 250, its corners see-through (index 255).
        const int width = 240 + frame * 37 % 160;
        const int height = 160 + frame * 23 % 90;
        picture = {static_cast<std::uint16_t>(frame * 53 % (kWidth - width)),
                   static_cast<std::uint16_t>(frame * 31 % (kHeight - height)),
                   static_cast<std::uint16_t>(width),
                   static_cast<std::uint16_t>(height),
                   {},
                   256,
                   frame % 64,
                   false};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool corner = (x < 20 || x >= width - 20) && (y < 20 || y >= height - 20);
                picture.pixels.push_back(
                    corner ? 255 : static_cast<std::uint8_t>((x / 4 + y / 3 + frame) % 255));
            }
        gif.graphicControl(4, 1, std::uint8_t{255}).image(picture);
    }
    gif.trailer();
    return gif;
}

} // namespace tavrix::testing

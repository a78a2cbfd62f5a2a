#include "decoder/Orientation.h"

#include <cstring>
#include <utility>

namespace tavrix::decoder {

namespace {

// Where the stored pixel (x, y) of a w x h picture goes in the upright one, for orientations 2
// to 8: 2 mirrors, 3 turns half round, 4 flips, 5 mirrors across the diagonal, 6 turns a quarter
// clockwise, 7 mirrors across the other diagonal, 8 turns a quarter anticlockwise.
std::pair<int, int> uprightPlace(int orientation, int x, int y, int w, int h) {
    switch (orientation) {
    case 2:
        return {w - 1 - x, y};
    case 3:
        return {w - 1 - x, h - 1 - y};
    case 4:
        return {x, h - 1 - y};
    case 5:
        return {y, x};
    case 6:
        return {h - 1 - y, x};
    case 7:
        return {h - 1 - y, w - 1 - x};
    default: // 8
        return {y, w - 1 - x};
    }
}

} // namespace

compiler::Image uprightImage(compiler::Image image, int orientation) {
    if (orientation < 2 || orientation > 8)
        return image;
    const bool turned = orientation >= 5;
    compiler::Image upright(turned ? image.height : image.width,
                            turned ? image.width : image.height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto [toX, toY] = uprightPlace(orientation, x, y, image.width, image.height);
            std::memcpy(upright.pixel(toX, toY), image.pixel(x, y), 4);
        }
    }
    return upright;
}

} // namespace tavrix::decoder

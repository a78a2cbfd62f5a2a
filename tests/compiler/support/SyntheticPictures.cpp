/*
 * Builds repeatable test pictures in memory. photoPicture and animationFrame visit the pixels row
 * by row and map each one to its centre in unit coordinates u and v. paintPixel then draws the
 * colour pattern, and alpha comes from cornerAlpha or a constant; animationFrame also moves the
 * pattern sideways by the frame index. noisePicture skips the pattern and fills every byte
 * straight from the generator. Each picture takes its own Noise, seeded from a constant or from
 * its arguments, so equal arguments give equal bytes.
 */
#include "SyntheticPictures.h"

#include <cmath>
#include <cstdint>

namespace tavrix::testing {

namespace {

constexpr double kTau = 6.283185307179586;

// Linear congruential generator. Each call multiplies and offsets the state with 32-bit
// wrap-around, then returns the top byte of the new state less 128. Values therefore lie in
// -128..127, and a seed fixes the whole sequence.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    int next() { // -128..127
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 24) & 0xFF) - 128;
    }

private:
    std::uint32_t state_;
};

// Values below 0 give 0 and values above 255 give 255. The rest round to nearest, with halves
// going away from zero: 127.5 gives 128, and -4 gives 0.
std::uint8_t clampByte(double value) {
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : std::lround(value));
}

void paintPixel(std::uint8_t* out, double u, double v, int x, int y, int noise) {
    // Base colour: smooth waves in u and v around mid-grey, so the pattern varies over the whole
    // picture without a hard edge.
    double r = 128 + 80 * std::sin(kTau * (1.1 * u + 0.3 * v)) + 30 * std::cos(kTau * 3 * u * v);
    double g = 120 + 70 * std::cos(kTau * (0.7 * v - 0.4 * u)) + 25 * std::sin(40 * u);
    double b = 110 + 90 * u * v + 40 * std::sin(kTau * 2 * (u - v));
    // Inside radius 0.18 around (0.62, 0.38), a disc of concentric rings replaces the base colour.
    // The disc spans v 0.2 to 0.56, so it never meets the checker patch below.
    const double distance = std::hypot(u - 0.62, v - 0.38);
    if (distance < 0.18) {
        const double ring = std::sin(distance * 180);
        r = 200 + 50 * ring;
        g = 60 + 40 * ring;
        b = 40;
    }
    if (u > 0.1 && u < 0.35 && v > 0.6 && v < 0.85) {
        // A checker of 3-by-3 pixel squares. With x and y both in 0..2 the sum is 0, which is
        // dark; x 3..5 with y 0..2 gives 1, which is light. It is counted in pixels, not in u and
        // v, so it stays fine at any picture size.
        const bool light = ((x / 3) + (y / 3)) % 2 == 1;
        r = light ? 230 : 30;
        g = light ? 220 : 40;
        b = light ? 60 : 160;
    }
    // One noise value shifts all three channels by the same amount, at most 12.8 either way.
    out[0] = clampByte(r + noise / 10.0);
    out[1] = clampByte(g + noise / 10.0);
    out[2] = clampByte(b + noise / 10.0);
}

double cornerAlpha(double u, double v) {
    // Opaque within radius 0.38 of the centre, transparent beyond 0.5, and linear between. Radius
    // 0.44 gives 255 * 0.06 / 0.12 = 127.5, which clampByte rounds to 128. The corners lie near
    // radius 0.71 and so get 0.
    const double radius = std::hypot(u - 0.5, v - 0.5);
    if (radius < 0.38)
        return 255;
    if (radius > 0.5)
        return 0;
    return 255 * (0.5 - radius) / 0.12;
}

} // namespace

compiler::Image photoPicture(int width, int height, bool transparentCorners) {
    compiler::Image image(width, height);
    // A fixed seed makes every call with the same size give the same picture; one noise value is
    // drawn per pixel, in row order.
    Noise noise(12345);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = (x + 0.5) / width;
            const double v = (y + 0.5) / height;
            std::uint8_t* pixel = image.pixel(x, y);
            paintPixel(pixel, u, v, x, y, noise.next());
            // Without transparentCorners every pixel is fully opaque.
            pixel[3] = transparentCorners ? clampByte(cornerAlpha(u, v)) : 255;
        }
    }
    return image;
}

compiler::Image animationFrame(int side, int index) {
    compiler::Image image(side, side);
    // Each frame has its own seed, so frames differ in noise but the same index repeats exactly.
    Noise noise(777u + static_cast<std::uint32_t>(index));
    const double shift = index * 0.03;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Each frame moves the pattern by 0.03 of the width, wrapping round. At index 10, a
            // pixel at u 0.8 reads the pattern at 1.1, which wraps to 0.1.
            const double u = std::fmod((x + 0.5) / side + shift, 1.0);
            const double v = (y + 0.5) / side;
            std::uint8_t* pixel = image.pixel(x, y);
            paintPixel(pixel, u, v, x, y, noise.next());
            // Alpha uses the unshifted position, so the round mask stays still while the pattern
            // moves under it.
            pixel[3] = clampByte(cornerAlpha((x + 0.5) / side, v));
        }
    }
    return image;
}

compiler::Image noisePicture(int width, int height, unsigned seed) {
    compiler::Image image(width, height);
    Noise noise(seed);
    for (auto& byte : image.rgba)
        byte = static_cast<std::uint8_t>(noise.next() + 128);
    return image;
}

} // namespace tavrix::testing

#include "compiler/ColourBlock.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tavrix::compiler {

namespace {

// Blocks whose squared error per counted pixel (over the three channels) lies above this get the
// step-by-step search after the least-squares refits.
constexpr int kSearchedErrorPerPixel = 100;

// An endpoint in the stored precision: 5 bits red, 6 green, 5 blue.
struct Endpoint {
    int r = 0;
    int g = 0;
    int b = 0;

    std::uint16_t packed() const { return static_cast<std::uint16_t>(r << 11 | g << 5 | b); }
    static Endpoint unpacked(std::uint16_t value) {
        return {value >> 11, (value >> 5) & 63, value & 31};
    }
    bool inRange() const { return r >= 0 && r < 32 && g >= 0 && g < 64 && b >= 0 && b < 32; }
};

struct Endpoints {
    Endpoint first;
    Endpoint second;
};

// Channels apart, in floats that hold every sum of squared byte differences exactly, so that the
// loops over the 16 pixels vectorize.
struct Pixels {
    std::array<float, 16> r{}, g{}, b{};
    std::array<float, 16> weight{}; // 1 where the pixel counts, else 0
    int counted = 0;
};

// A channel of `levels` steps widened to 8 bits, as decoders do: the top bits repeat below.
int expand(int value, int levels) {
    return levels == 32 ? value << 3 | value >> 2 : value << 2 | value >> 4;
}

// The four colours a decoder derives, the two thirds rounding down as common decoders do.
std::array<std::array<float, 3>, 4> palette(const Endpoints& e) {
    int colours[4][3];
    const Endpoint ends[2] = {e.first, e.second};
    for (int i = 0; i < 2; ++i) {
        colours[i][0] = expand(ends[i].r, 32);
        colours[i][1] = expand(ends[i].g, 64);
        colours[i][2] = expand(ends[i].b, 32);
    }
    for (int c = 0; c < 3; ++c) {
        colours[2][c] = (2 * colours[0][c] + colours[1][c]) / 3;
        colours[3][c] = (colours[0][c] + 2 * colours[1][c]) / 3;
    }
    std::array<std::array<float, 3>, 4> result{};
    for (int k = 0; k < 4; ++k) {
        for (int c = 0; c < 3; ++c)
            result[k][c] = static_cast<float>(colours[k][c]);
    }
    return result;
}

// Each pixel on its nearest palette colour: the squared error over the pixels that count, and
// per pixel the colour's number.
struct ColourFit {
    float error = 0;
    std::array<float, 16> chosen{};
};

ColourFit fitColours(const Pixels& pixels, const Endpoints& e) {
    const auto colours = palette(e);
    std::array<float, 16> best{};
    std::array<float, 16> chosen{};
    best.fill(1e9f);
    for (int k = 0; k < 4; ++k) {
        const float index = static_cast<float>(k);
        for (int p = 0; p < 16; ++p) {
            const float dr = pixels.r[p] - colours[k][0];
            const float dg = pixels.g[p] - colours[k][1];
            const float db = pixels.b[p] - colours[k][2];
            const float d = dr * dr + dg * dg + db * db;
            const float nearer = d < best[p] ? d : best[p];
            chosen[p] = nearer == best[p] ? chosen[p] : index;
            best[p] = nearer;
        }
    }
    ColourFit fit;
    fit.chosen = chosen;
    for (int p = 0; p < 16; ++p)
        fit.error += best[p] * pixels.weight[p];
    return fit;
}

int quantize(float value, int levels) {
    return static_cast<int>(
        std::lround(std::clamp(value, 0.0f, 255.0f) * static_cast<float>(levels - 1) / 255));
}

// How the pixels that count fall on the palette colours: per colour their number and, per
// channel, the sum of their values. For one channel they give the squared error of any pair of
// endpoints, up to a constant, while every pixel keeps its colour.
struct ColourMoments {
    std::array<float, 4> count{};
    std::array<std::array<float, 3>, 4> sum{};

    float channelError(int channel, int first, int second) const {
        const int colours[4] = {first, second, (2 * first + second) / 3, (first + 2 * second) / 3};
        float error = 0;
        for (int k = 0; k < 4; ++k) {
            const auto c = static_cast<float>(colours[k]);
            error += count[k] * c * c - 2 * c * sum[k][channel];
        }
        return error;
    }

    // Of the stored values within a step of the unrounded endpoints, the pair that gives the
    // channel the smallest error.
    std::array<int, 2> roundedEndpoints(int channel, int levels, float first, float second) const {
        const int nearFirst = quantize(first, levels);
        const int nearSecond = quantize(second, levels);
        std::array<int, 2> best{nearFirst, nearSecond};
        float bestError =
            channelError(channel, expand(nearFirst, levels), expand(nearSecond, levels));
        for (int i = std::max(0, nearFirst - 1); i <= std::min(levels - 1, nearFirst + 1); ++i) {
            for (int j = std::max(0, nearSecond - 1); j <= std::min(levels - 1, nearSecond + 1);
                 ++j) {
                const float error = channelError(channel, expand(i, levels), expand(j, levels));
                if (error < bestError) {
                    bestError = error;
                    best = {i, j};
                }
            }
        }
        return best;
    }
};

// The endpoints that fit the pixels best by least squares when each keeps its palette colour,
// rounded to the stored precision where the error is least, one channel at a time.
std::optional<Endpoints> leastSquaresFit(const Pixels& pixels, const ColourFit& fit) {
    static constexpr float kShareOfFirst[4] = {1.0f, 0.0f, 2.0f / 3, 1.0f / 3};
    ColourMoments moments;
    for (int p = 0; p < 16; ++p) {
        const auto k = static_cast<std::size_t>(fit.chosen[p]);
        const float w = pixels.weight[p];
        moments.count[k] += w;
        moments.sum[k][0] += w * pixels.r[p];
        moments.sum[k][1] += w * pixels.g[p];
        moments.sum[k][2] += w * pixels.b[p];
    }
    float ff = 0, fs = 0, ss = 0;
    float fx[3] = {0, 0, 0}, sx[3] = {0, 0, 0};
    for (std::size_t k = 0; k < 4; ++k) {
        const float f = kShareOfFirst[k];
        const float s = 1 - f;
        ff += moments.count[k] * f * f;
        fs += moments.count[k] * f * s;
        ss += moments.count[k] * s * s;
        for (std::size_t c = 0; c < 3; ++c) {
            fx[c] += f * moments.sum[k][c];
            sx[c] += s * moments.sum[k][c];
        }
    }
    const float determinant = ff * ss - fs * fs;
    if (std::abs(determinant) < 1e-6f)
        return std::nullopt;
    static constexpr int kLevels[3] = {32, 64, 32};
    std::array<int, 2> rounded[3];
    for (int c = 0; c < 3; ++c) {
        rounded[c] =
            moments.roundedEndpoints(c, kLevels[c], (fx[c] * ss - sx[c] * fs) / determinant,
                                     (sx[c] * ff - fx[c] * fs) / determinant);
    }
    return Endpoints{{rounded[0][0], rounded[1][0], rounded[2][0]},
                     {rounded[0][1], rounded[1][1], rounded[2][1]}};
}

Pixels countedPixels(const PixelBlock& rgba, bool visibleOnly) {
    Pixels pixels;
    for (int p = 0; p < 16; ++p) {
        pixels.r[p] = rgba[p * 4];
        pixels.g[p] = rgba[p * 4 + 1];
        pixels.b[p] = rgba[p * 4 + 2];
        const bool counts = !visibleOnly || rgba[p * 4 + 3] > 0;
        pixels.weight[p] = counts ? 1.0f : 0.0f;
        pixels.counted += counts ? 1 : 0;
    }
    return pixels;
}

void packBlock(Endpoints e, const ColourFit& fit, std::uint8_t* block) {
    std::array<int, 16> chosen{};
    for (int p = 0; p < 16; ++p)
        chosen[p] = static_cast<int>(fit.chosen[p]);
    // The four-colour mode needs the first endpoint above the second; equal endpoints need
    // every pixel on the first, where both modes agree.
    if (e.first.packed() < e.second.packed()) {
        std::swap(e.first, e.second);
        for (int& k : chosen)
            k ^= 1;
    } else if (e.first.packed() == e.second.packed()) {
        chosen.fill(0);
    }
    std::uint32_t bits = 0;
    for (int p = 0; p < 16; ++p)
        bits |= static_cast<std::uint32_t>(chosen[p]) << (2 * p);
    const std::uint16_t first = e.first.packed();
    const std::uint16_t second = e.second.packed();
    block[0] = static_cast<std::uint8_t>(first);
    block[1] = static_cast<std::uint8_t>(first >> 8);
    block[2] = static_cast<std::uint8_t>(second);
    block[3] = static_cast<std::uint8_t>(second >> 8);
    for (int i = 0; i < 4; ++i)
        block[4 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

} // namespace

void refineColourBlock(const PixelBlock& rgba, bool visibleOnly, std::uint8_t* block) {
    const Pixels pixels = countedPixels(rgba, visibleOnly);
    if (pixels.counted == 0)
        return;
    Endpoints best{Endpoint::unpacked(static_cast<std::uint16_t>(block[0] | block[1] << 8)),
                   Endpoint::unpacked(static_cast<std::uint16_t>(block[2] | block[3] << 8))};
    ColourFit bestFit = fitColours(pixels, best);

    bool improved = false;
    auto tryEndpoints = [&](const Endpoints& candidate) {
        if (!candidate.first.inRange() || !candidate.second.inRange())
            return false;
        const ColourFit fit = fitColours(pixels, candidate);
        if (fit.error >= bestFit.error)
            return false;
        best = candidate;
        bestFit = fit;
        improved = true;
        return true;
    };
    for (int round = 0; round < 2 && bestFit.error > 0; ++round) {
        const auto fitted = leastSquaresFit(pixels, bestFit);
        if (!fitted || !tryEndpoints(*fitted))
            break;
    }
    // Single steps of one channel of one endpoint, where the error is large enough to be worth
    // the search: most of the gain lies in few blocks of strong contrast.
    const auto worthSearching = static_cast<float>(kSearchedErrorPerPixel * pixels.counted);
    for (int round = 0; round < 4 && bestFit.error > worthSearching; ++round) {
        bool moved = false;
        for (int end = 0; end < 2; ++end) {
            for (int channel = 0; channel < 3; ++channel) {
                for (int step : {-1, 1}) {
                    Endpoints candidate = best;
                    Endpoint& moving = end == 0 ? candidate.first : candidate.second;
                    (channel == 0 ? moving.r : channel == 1 ? moving.g : moving.b) += step;
                    moved = tryEndpoints(candidate) || moved;
                }
            }
        }
        if (!moved)
            break;
    }
    if (improved)
        packBlock(best, bestFit, block);
}

} // namespace tavrix::compiler

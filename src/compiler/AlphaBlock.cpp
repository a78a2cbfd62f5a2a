#include "compiler/AlphaBlock.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tavrix::compiler {

namespace {

// Values in floats, which hold every sum of squared byte differences exactly, so that the loops
// over the 16 pixels vectorize.
using Values = std::array<float, 16>;
using Codebook = std::array<int, 8>;

// Blocks whose squared error after the refits lies above this (8 per pixel) also try endpoints
// aligned on their extremes.
constexpr float kAlignedSearchError = 8 * 16;

// The two modes, told apart by the order of the stored endpoints: the first above the second
// gives eight steps between them, otherwise six steps and exact 0 and 255.
enum class AlphaMode { EightSteps, SixSteps };

struct Endpoints {
    int low = 0;
    int high = 0;
};

// The endpoints as stored, first and second byte.
std::array<int, 2> storedOrder(AlphaMode mode, Endpoints e) {
    return mode == AlphaMode::EightSteps ? std::array<int, 2>{e.high, e.low}
                                         : std::array<int, 2>{e.low, e.high};
}

bool isValid(AlphaMode mode, Endpoints e) {
    if (e.low < 0 || e.high > 255)
        return false;
    return mode == AlphaMode::EightSteps ? e.low < e.high : e.low <= e.high;
}

// The eight values a decoder derives from the stored endpoints, rounding down as the common
// software decoders do.
Codebook codebook(AlphaMode mode, Endpoints e) {
    const auto [a0, a1] = storedOrder(mode, e);
    Codebook codes{a0, a1};
    if (mode == AlphaMode::EightSteps) {
        for (int j = 2; j < 8; ++j)
            codes[j] = ((8 - j) * a0 + (j - 1) * a1) / 7;
    } else {
        for (int j = 2; j < 6; ++j)
            codes[j] = ((6 - j) * a0 + (j - 1) * a1) / 5;
        codes[6] = 0;
        codes[7] = 255;
    }
    return codes;
}

// Where code j lies from the low (0) to the high (1) endpoint; below 0 for the fixed codes of
// the six-step mode, which no endpoint moves.
float codePosition(AlphaMode mode, int j) {
    if (mode == AlphaMode::EightSteps)
        return j == 0 ? 1.0f : j == 1 ? 0.0f : static_cast<float>(8 - j) / 7;
    if (j >= 6)
        return -1.0f;
    return j == 0 ? 0.0f : j == 1 ? 1.0f : static_cast<float>(j - 1) / 5;
}

// Each pixel on its nearest code: the squared error, and per pixel the code.
struct CodeFit {
    float error = 0;
    std::array<float, 16> code{};
};

CodeFit fitCodes(AlphaMode mode, const Values& values, Endpoints e) {
    const Codebook codes = codebook(mode, e);
    std::array<float, 16> best{};
    std::array<float, 16> chosen{};
    best.fill(65536.0f);
    for (int j = 0; j < 8; ++j) {
        const float value = static_cast<float>(codes[j]);
        const float code = static_cast<float>(j);
        for (int p = 0; p < 16; ++p) {
            const float d = (values[p] - value) * (values[p] - value);
            const float nearer = d < best[p] ? d : best[p];
            chosen[p] = nearer == best[p] ? chosen[p] : code;
            best[p] = nearer;
        }
    }
    CodeFit fit;
    fit.code = chosen;
    for (float e2 : best)
        fit.error += e2;
    return fit;
}

// The endpoints that fit the values best by least squares when each pixel keeps its code.
std::optional<Endpoints> leastSquaresFit(AlphaMode mode, const Values& values, const CodeFit& fit) {
    float ll = 0, lh = 0, hh = 0, lv = 0, hv = 0;
    for (int p = 0; p < 16; ++p) {
        const float t = codePosition(mode, static_cast<int>(fit.code[p]));
        const float moves = t < 0 ? 0.0f : 1.0f;
        ll += moves * (1 - t) * (1 - t);
        lh += moves * (1 - t) * t;
        hh += moves * t * t;
        lv += moves * (1 - t) * values[p];
        hv += moves * t * values[p];
    }
    const float determinant = ll * hh - lh * lh;
    if (std::abs(determinant) < 1e-6f)
        return std::nullopt;
    const float low = (lv * hh - hv * lh) / determinant;
    const float high = (hv * ll - lv * lh) / determinant;
    const Endpoints fitted{static_cast<int>(std::lround(std::clamp(low, 0.0f, 255.0f))),
                           static_cast<int>(std::lround(std::clamp(high, 0.0f, 255.0f)))};
    return isValid(mode, fitted) ? std::optional(fitted) : std::nullopt;
}

struct Fit {
    AlphaMode mode = AlphaMode::SixSteps;
    Endpoints endpoints;
    CodeFit codes;
};

// From the starting endpoints, up to two least-squares refits while they help.
Fit refine(AlphaMode mode, const Values& values, Endpoints start) {
    Fit best{mode, start, fitCodes(mode, values, start)};
    auto tryEndpoints = [&](Endpoints candidate) {
        if (!isValid(mode, candidate))
            return false;
        CodeFit codes = fitCodes(mode, values, candidate);
        if (codes.error >= best.codes.error)
            return false;
        best.endpoints = candidate;
        best.codes = codes;
        return true;
    };
    for (int round = 0; round < 2 && best.codes.error > 0; ++round) {
        const auto fitted = leastSquaresFit(mode, values, best.codes);
        if (!fitted || !tryEndpoints(*fitted))
            break;
    }
    return best;
}

// Single steps of either endpoint, or of both apart or together, while one lowers the error.
Fit descend(const Values& values, Fit best) {
    static constexpr int kSteps[6][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, 1}, {1, -1}};
    for (int round = 0; round < 64 && best.codes.error > 0; ++round) {
        bool moved = false;
        for (const auto& step : kSteps) {
            const Endpoints e{best.endpoints.low + step[0], best.endpoints.high + step[1]};
            if (!isValid(best.mode, e))
                continue;
            const CodeFit codes = fitCodes(best.mode, values, e);
            if (codes.error < best.codes.error) {
                best.endpoints = e;
                best.codes = codes;
                moved = true;
            }
        }
        if (!moved)
            break;
    }
    return best;
}

// Endpoints that put the lowest and the highest value exactly on two of the mode's evenly spaced
// codes, every such pair tried, then refitted: values in a few even clusters, which the refits
// from the extremes miss, often lie exactly on codes of a range that reaches past them.
Fit alignedFit(AlphaMode mode, const Values& values, int lowest, int highest, Fit best) {
    const int lastStep = mode == AlphaMode::EightSteps ? 7 : 5;
    for (int i = 0; i < lastStep; ++i) {
        for (int j = i + 1; j <= lastStep; ++j) {
            if (i == 0 && j == lastStep)
                continue; // the extremes themselves, tried already
            const float step = static_cast<float>(highest - lowest) / static_cast<float>(j - i);
            const float low = static_cast<float>(lowest) - static_cast<float>(i) * step;
            const Endpoints candidate{
                static_cast<int>(std::lround(low)),
                static_cast<int>(std::lround(low + static_cast<float>(lastStep) * step))};
            if (!isValid(mode, candidate))
                continue;
            const Fit fit = refine(mode, values, candidate);
            if (fit.codes.error < best.codes.error)
                best = fit;
        }
    }
    return best;
}

std::array<std::uint8_t, 8> packBlock(const Fit& fit) {
    const auto [a0, a1] = storedOrder(fit.mode, fit.endpoints);
    std::uint64_t bits = 0;
    for (int p = 0; p < 16; ++p)
        bits |= static_cast<std::uint64_t>(fit.codes.code[p]) << (3 * p);
    std::array<std::uint8_t, 8> block{static_cast<std::uint8_t>(a0), static_cast<std::uint8_t>(a1)};
    for (int i = 0; i < 6; ++i)
        block[2 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return block;
}

} // namespace

std::array<std::uint8_t, 8> encodeAlphaBlock(const std::array<std::uint8_t, 16>& alpha,
                                             AlphaSearch search) {
    const auto [lowest, highest] = std::minmax_element(alpha.begin(), alpha.end());
    if (*lowest == *highest) // both endpoints the value, every pixel on the first
        return {*lowest, *lowest};
    Values values{};
    std::copy(alpha.begin(), alpha.end(), values.begin());

    // Six steps: the endpoints span what lies strictly between 0 and 255, which are exact anyway.
    Endpoints inner{255, 0};
    for (int v : alpha) {
        if (v != 0 && v != 255)
            inner = {std::min(inner.low, v), std::max(inner.high, v)};
    }
    if (inner.low > inner.high)
        inner = {0, 0}; // nothing between: any endpoints give 0 and 255
    Fit six = refine(AlphaMode::SixSteps, values, inner);
    if (six.codes.error == 0)
        return packBlock(six);
    Fit eight = refine(AlphaMode::EightSteps, values, {*lowest, *highest});
    if (std::min(six.codes.error, eight.codes.error) > kAlignedSearchError) {
        six = alignedFit(AlphaMode::SixSteps, values, inner.low, inner.high, six);
        eight = alignedFit(AlphaMode::EightSteps, values, *lowest, *highest, eight);
    }
    if (search == AlphaSearch::Thorough) {
        six = descend(values, six);
        eight = descend(values, eight);
    }
    return packBlock(eight.codes.error < six.codes.error ? eight : six);
}

} // namespace tavrix::compiler

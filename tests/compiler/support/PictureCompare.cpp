/*
 * Measures how close a decoded picture is to its source as a peak signal-to-noise ratio. Each
 * public function sums the squared differences of its samples, and psnr turns their mean into dB
 * against a peak of 255. A mean squared error of 65.025 gives 10 * log10(65025 / 65.025) = 30 dB.
 */
#include "PictureCompare.h"

#include <cmath>
#include <cstddef>

namespace tavrix::testing {

namespace {

double psnr(double squaredError, double samples) {
    if (samples == 0 || squaredError == 0)
        return 99;
    return 10 * std::log10(255.0 * 255.0 / (squaredError / samples));
}

} // namespace

double colourPsnr(const compiler::Image& source, const compiler::Image& decoded) {
    double error = 0;
    double samples = 0;
    // Indices come from `source`, so `decoded` must hold at least as many bytes.
    for (std::size_t i = 0; i + 3 < source.rgba.size(); i += 4) {
        if (source.rgba[i + 3] == 0)
            continue;
        for (int c = 0; c < 3; ++c) {
            const double d = double(source.rgba[i + c]) - double(decoded.rgba[i + c]);
            error += d * d;
            ++samples;
        }
    }
    return psnr(error, samples);
}

double alphaPsnr(const compiler::Image& source, const compiler::Image& decoded) {
    double error = 0;
    double samples = 0;
    for (std::size_t i = 3; i < source.rgba.size(); i += 4) {
        const double d = double(source.rgba[i]) - double(decoded.rgba[i]);
        error += d * d;
        ++samples;
    }
    return psnr(error, samples);
}

} // namespace tavrix::testing

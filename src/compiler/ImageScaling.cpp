#include "compiler/ImageScaling.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace tavrix::compiler {

namespace {

// The source pixels one output pixel takes along one direction, and their weights.
struct Contribution {
    int first = 0;
    std::vector<double> weights;
};

// A triangle of half-width 1 around the pixel's centre, stretched by the reduction when
// shrinking. The bounds are truncated as the filter has always been; the weights outside the
// triangle are zero, and trailing zeros are dropped.
std::vector<Contribution> contributions(int target, int source) {
    const double scale = static_cast<double>(target) / source;
    const double width = scale < 1.0 ? 1.0 / scale : 1.0;
    const double filterScale = scale < 1.0 ? scale : 1.0;
    const double offset = 0.5 / scale;
    std::vector<Contribution> all(static_cast<std::size_t>(target));
    for (int u = 0; u < target; ++u) {
        const double centre = u / scale + offset;
        const int left = std::max(0, static_cast<int>(centre - width + 0.5));
        const int right = std::min(static_cast<int>(centre + width + 0.5), source);
        Contribution& line = all[static_cast<std::size_t>(u)];
        line.first = left;
        double total = 0;
        for (int s = left; s < right; ++s) {
            const double distance = std::fabs(filterScale * (s + 0.5 - centre));
            const double weight = filterScale * (distance < 1.0 ? 1.0 - distance : 0.0);
            line.weights.push_back(weight);
            total += weight;
        }
        if (total > 0 && total != 1) {
            for (double& weight : line.weights)
                weight /= total;
        }
        while (line.weights.size() > 1 && line.weights.back() == 0)
            line.weights.pop_back();
    }
    return all;
}

std::uint8_t rounded(double value) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(value + 0.5), 0, 255));
}

// Filters along rows (`alongRows`) or columns, to `target` pixels in that direction. Columns are
// walked from the bottom row, as the Targa file stores them and as the filter always did: its
// weights are symmetric, but their rounding is not.
Image filtered(const Image& in, int target, bool alongRows) {
    const int source = alongRows ? in.width : in.height;
    if (target == source)
        return in;
    const int across = alongRows ? in.height : in.width;
    Image out(alongRows ? target : in.width, alongRows ? in.height : target);
    const std::vector<Contribution> lines = contributions(target, source);
    for (int a = 0; a < across; ++a) {
        for (int u = 0; u < target; ++u) {
            const Contribution& line = lines[static_cast<std::size_t>(u)];
            double sum[4] = {0, 0, 0, 0};
            for (std::size_t i = 0; i < line.weights.size(); ++i) {
                const int s = line.first + static_cast<int>(i);
                const std::uint8_t* pixel =
                    alongRows ? in.pixel(s, a) : in.pixel(a, source - 1 - s);
                for (int c = 0; c < 4; ++c)
                    sum[c] += line.weights[i] * pixel[c];
            }
            std::uint8_t* pixel = alongRows ? out.pixel(u, a) : out.pixel(a, target - 1 - u);
            for (int c = 0; c < 4; ++c)
                pixel[c] = rounded(sum[c]);
        }
    }
    return out;
}

} // namespace

Image scaleBilinear(const Image& picture, int width, int height) {
    // Rows first unless they widen, so that a reduction filters the fewest pixels in its second
    // pass; the order changes the rounding between the passes, so it is kept as it always was.
    if (width <= picture.width)
        return filtered(filtered(picture, width, true), height, false);
    return filtered(filtered(picture, height, false), width, true);
}

} // namespace tavrix::compiler

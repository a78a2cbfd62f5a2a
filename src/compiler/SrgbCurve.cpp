/*
 * Builds the sRGB lookup tables once, on the first call to instance(). That call returns one
 * shared, read-only curve.
 */
#include "compiler/SrgbCurve.h"

#include <algorithm>
#include <cmath>

namespace tavrix::compiler {

namespace {

double decode(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

} // namespace

SrgbCurve::SrgbCurve() {
    for (int code = 0; code < 256; ++code)
        linear_[code] = static_cast<float>(decode(code / 255.0));
    // thresholds_ rises with the code because decode does, which lower_bound needs.
    for (int code = 0; code < 255; ++code)
        thresholds_[code] = static_cast<float>(decode((code + 0.5) / 255.0));
    for (int bucket = 0; bucket <= kBuckets; ++bucket) {
        const float start = static_cast<float>(bucket) / kBuckets;
        // Each bucket stores how many thresholds lie below its start, so toCode checks at most one
        // threshold beyond it.
        bucketCodes_[bucket] = static_cast<std::uint8_t>(
            std::lower_bound(thresholds_.begin(), thresholds_.end(), start) - thresholds_.begin());
    }
}

const SrgbCurve& SrgbCurve::instance() {
    static const SrgbCurve curve;
    return curve;
}

} // namespace tavrix::compiler

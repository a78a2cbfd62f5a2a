#pragma once

#include "compiler/Image.h"

namespace tavrix::compiler {

// The picture stretched to exactly width x height (each at least 1) by a bilinear (triangle)
// filter that widens with the reduction, so that shrinking averages every source pixel instead
// of skipping rows. Each output pixel's weights are normalised at the edges; rows are filtered
// first unless they widen, through an 8-bit picture between the passes, and every channel (alpha
// too) is rounded to the nearest value. These are the rules of the image library Tavrix
// used to scale with, so that the same pictures still make the same sprays.
Image scaleBilinear(const Image& picture, int width, int height);

} // namespace tavrix::compiler

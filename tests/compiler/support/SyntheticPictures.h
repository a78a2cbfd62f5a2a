#pragma once

#include "compiler/Image.h"

namespace tavrix::testing {

// A photo-like picture: smooth gradients, a ringed disc and a fine checker patch for detail, and
// noise. With `transparentCorners` its alpha falls from opaque in the middle through a soft ring
// to fully transparent corners.
compiler::Image photoPicture(int width, int height, bool transparentCorners);

// Frame `index` of a short animation: the photo's pattern shifted a little per frame.
compiler::Image animationFrame(int side, int index);

// Uniform noise in every channel, alpha included.
compiler::Image noisePicture(int width, int height, unsigned seed);

} // namespace tavrix::testing

#pragma once

#include "compiler/Image.h"

namespace tavrix::testing {

// Peak signal-to-noise ratio in dB of the red, green and blue channels of `decoded` against
// `source`, over the pixels the source shows (alpha above 0); 99 when they are equal.
double colourPsnr(const compiler::Image& source, const compiler::Image& decoded);

// The same for the alpha channel, over every pixel.
double alphaPsnr(const compiler::Image& source, const compiler::Image& decoded);

} // namespace tavrix::testing

#pragma once

#include <string>

namespace tavrix::testing {

// Writes the picture of quarters (quarterColour), width x height as it is shown, as a HEIC file
// (or AVIF) the way a phone stores a photo taken on its side: the pixels turned a quarter to the
// left, with the rotation (irot) that turns them upright for a viewer when `turned`. False when
// libheif cannot write it.
bool writeQuartersHeif(const std::string& path, int width, int height, bool avif, bool turned);

} // namespace tavrix::testing

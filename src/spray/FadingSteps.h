#pragma once

#include "spray/BuildSteps.h"
#include "spray/FadeChoice.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrix::spray {

// The fade of the picture at `index` of the request, if it has one.
const FadeChoice* fadeOf(const BuildRequest& request, std::size_t index);
// The first fade the request lists: an animation's far picture.
const FadeChoice* firstFade(const BuildRequest& request);

// Makes ready the far picture of a fading spray whose own picture was written at `spray`: a level
// the spray does not have fails it (the box names the largest allowed), and the far picture is
// written into the work tree at the spray's sides, read the way every picture is. Gives the
// compiler's `parameters` with the fade, or nothing after a box noted against `file` (a far
// picture that cannot be read is named in its own box).
std::optional<std::string> prepareFade(BuildSteps& steps, std::string_view parameters,
                                       const FadeChoice& fade, TargaSize spray,
                                       const std::string& file);

} // namespace tavrix::spray

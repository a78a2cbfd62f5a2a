#pragma once

#include "config/IniFile.h"
#include "spray/SprayBuild.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tavrix::app {

// `--fade FAR [--fade-level N]` of `create`: every picture a fading spray with FAR, or with
// `--animated` one animation whose small levels show FAR.
struct FadeOption {
    std::optional<std::string> far;
    std::optional<int> level;
};

// Reads the option at arguments[i] (and its value, moving i on) when it is one of the two;
// false for any other argument. A wrong value leaves `problem` set, in the language of `texts`.
bool readFadeOption(const std::vector<std::string>& arguments, std::size_t& i, FadeOption& fade,
                    const config::IniFile& texts, std::string& problem);

// Gives every picture of the request the fade (an animation: its first picture, which the build
// gives every frame), with FAR made a full path. A level beyond the smallest level of a spray the
// build would make, or --fade-level without --fade, is the reason why the command line is wrong,
// in the language of `texts`.
std::optional<std::string> applyFade(spray::BuildRequest& request, const FadeOption& fade,
                                     bool animated, const config::IniFile& texts);

} // namespace tavrix::app

/*
 * Picks out a spray's fade choice and readies the far picture it needs: the level is checked
 * against the spray's size, the far picture is prepared into the work tree at that level's sides,
 * and the parameters gain the fade.
 */
#include "build/FadingSteps.h"

#include "build/WorkTree.h"

namespace tavrix::build {

// Null when the index lies past the list or its slot holds no choice; otherwise the pointer is
// into the request itself.
const FadeChoice* fadeOf(const BuildRequest& request, std::size_t index) {
    if (index >= request.fades.size() || !request.fades[index])
        return nullptr;
    return &*request.fades[index];
}

const FadeChoice* firstFade(const BuildRequest& request) {
    for (std::size_t i = 0; i < request.fades.size(); ++i) {
        if (const FadeChoice* fade = fadeOf(request, i))
            return fade;
    }
    return nullptr;
}

std::optional<std::string> prepareFade(BuildSteps& steps, std::string_view parameters,
                                       const FadeChoice& fade, TargaSize spray,
                                       const std::string& file) {
    const int largest = largestFadeLevel(spray.width, spray.height);
    // Levels run from 1 to the largest the spray's sides allow; anything else gets an error box
    // naming the level, both sides and that largest.
    if (fade.level < 1 || fade.level > largest) {
        steps.showError(file, steps.text(config::lang::kFadeLevelBeyond,
                                         {std::to_string(fade.level), std::to_string(spray.width),
                                          std::to_string(spray.height), std::to_string(largest)}));
        return std::nullopt;
    }
    // At the level's own size the compiler takes it as it is, and the far picture is decoded no
    // larger than that.
    const LevelSides level = fadeLevelSides(spray.width, spray.height, fade.level);
    // The picture's own size is ignored: the far picture is always sized to the level.
    const auto sizing = [level](std::int32_t, std::int32_t) {
        return TargaSize{level.width, level.height};
    };
    if (!steps.preparePicture(fade.farPath, steps.work().farPicture(), sizing))
        return std::nullopt;
    return withFade(parameters, kFarPictureParameter, fade.level);
}

} // namespace tavrix::build

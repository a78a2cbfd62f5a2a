#include "spray/FadingSteps.h"

#include "spray/WorkTree.h"

namespace tavrix::spray {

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
    if (fade.level < 1 || fade.level > largest) {
        steps.showError(file, steps.text(config::lang::kFadeLevelBeyond,
                                         {std::to_string(fade.level), std::to_string(spray.width),
                                          std::to_string(spray.height), std::to_string(largest)}));
        return std::nullopt;
    }
    // At the spray's own sides, so that the compiler reduces it to every level with the same
    // mip filter as the near picture's levels: scaled straight to a small level, a picture would
    // come out blurred where the near levels are sharp.
    const auto sizing = [spray](std::int32_t, std::int32_t) { return spray; };
    if (!steps.preparePicture(fade.farPath, steps.work().farPicture(), sizing))
        return std::nullopt;
    return withFade(parameters, kFarPictureParameter, fade.level);
}

} // namespace tavrix::spray

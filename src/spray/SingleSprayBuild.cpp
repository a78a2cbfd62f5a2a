#include "sizing/SpraySize.h"
#include "sizing/SpraySizeRules.h"
#include "spray/BuildSteps.h"
#include "spray/FadingSteps.h"
#include "spray/SprayBuild.h"
#include "spray/SprayName.h"

namespace tavrix::spray {

namespace {

SizeLimit singleSprayLimit(const BuildRequest& request) {
    return {request.sizeLimit, config::lang::kWrongSprayfileSize, std::nullopt,
            config::lang::kSmallerPicture};
}

// The sides a picture is built at: the size rule's, fitted to the limit unless the picture is
// to be built as it is.
TargaSize singleSides(const BuildRequest& request, std::size_t index, std::int32_t width,
                      std::int32_t height) {
    const bool asIs = index < request.asIs.size() && request.asIs[index];
    const sizing::SpraySize size = sizing::builtSize({.picture = {width, height},
                                                      .asIs = asIs,
                                                      .limit = request.sizeLimit,
                                                      .format = request.format});
    if (!size.buildable())
        return {sizing::spraySize(width), sizing::spraySize(height)};
    return {size.sides.width, size.sides.height};
}

// One picture's pass: picture, Targa, compiler, spray and material, then the work tree is empty
// again, so that the next pass cannot pick up this one's files. The Targa file is decoded no
// larger than the fitted sides need.
void buildSpray(BuildSteps& steps, const std::string& path, const std::string& name,
                std::size_t index, std::size_t count) {
    const WorkTree& work = steps.work();
    const auto sizing = [&steps, index](std::int32_t width, std::int32_t height) {
        return singleSides(steps.request(), index, width, height);
    };
    steps.tell(BuildStep::Preparing, index, count, path);
    TargaSize sides{0, 0};
    if (steps.preparePicture(path, work.singleSource(), sizing, &sides)) {
        const FadeChoice* fade = fadeOf(steps.request(), index);
        const std::string base =
            withTextureFormat(kSingleCompilerParameters, steps.request().format);
        const std::optional<std::string> parameters =
            fade ? prepareFade(steps, base, *fade, sides, path) : base;
        if (parameters)
            steps.compileAndInstall(*parameters, name, path, singleSprayLimit(steps.request()),
                                    {index, count, path});
    }
    steps.deleteFiles({work.singleSource(), work.farPicture(), work.frameRange(),
                       work.compiledTexture(), work.compiledMaterial()});
}

} // namespace

BuildReport createSingleSprays(const BuildRequest& request, const config::IniFile& languageReader,
                               platform::Prompt& prompt, const BuildProgress& progress,
                               const platform::CancelToken& cancel) {
    BuildSteps steps(request, languageReader, prompt, progress, cancel);
    if (!steps.start())
        return steps.finish();
    const std::size_t count = request.framePaths.size();
    const std::vector<std::string> names = uniqueSprayNames(request.framePaths);
    for (std::size_t i = 0; i < count && !steps.stopRequested(); ++i)
        buildSpray(steps, request.framePaths[i], names[i], i, count);
    return steps.finish();
}

} // namespace tavrix::spray

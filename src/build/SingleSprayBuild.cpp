#include "build/BuildSteps.h"
#include "build/SprayBuild.h"
#include "build/SprayName.h"
#include "build/SpraySizeRules.h"

namespace tavrix::build {

namespace {

// The largest single spray the game takes: 130 KB.
constexpr SizeLimit kSingleSprayLimit{133120, config::lang::kWrongSprayfileSize, std::nullopt,
                                      config::lang::kSmallerPicture};

std::string sprayNameOf(const std::string& path) {
    std::string name = deriveSprayName(path);
    return name.empty() ? std::string(kUnnamedSpray) : name;
}

// One picture's pass: picture, Targa, compiler, spray and material, then the work tree is empty
// again, so that the next pass cannot pick up this one's files.
void buildSpray(BuildSteps& steps, const std::string& path, std::size_t index, std::size_t count) {
    const WorkTree& work = steps.work();
    const auto ownSize = [](std::int32_t width, std::int32_t height) {
        return TargaSize{spraySize(width), spraySize(height)};
    };
    steps.tell(BuildStep::Preparing, index, count, path);
    if (steps.preparePicture(path, work.singleSource(), ownSize))
        steps.compileAndInstall(kSingleCompilerParameters, sprayNameOf(path), path,
                                kSingleSprayLimit, {index, count, path});
    steps.deleteFiles(
        {work.singleSource(), work.frameRange(), work.compiledTexture(), work.compiledMaterial()});
}

} // namespace

BuildReport createSingleSprays(const BuildRequest& request, const config::IniFile& languageReader,
                               platform::Prompt& prompt, const BuildProgress& progress,
                               const platform::CancelToken& cancel) {
    BuildSteps steps(request, languageReader, prompt, progress, cancel);
    if (!steps.start())
        return steps.finish();
    const std::size_t count = request.framePaths.size();
    for (std::size_t i = 0; i < count && !steps.stopRequested(); ++i)
        buildSpray(steps, request.framePaths[i], i, count);
    return steps.finish();
}

} // namespace tavrix::build

#include "build/BuildSteps.h"
#include "build/FileSize.h"
#include "build/FramePicture.h"
#include "build/PictureHeader.h"
#include "build/SprayBuild.h"
#include "build/SprayName.h"
#include "build/SpraySizeRules.h"
#include "build/TextureCompiler.h"

namespace tavrix::build {

namespace {

// The largest single spray the game takes: 130 KB.
constexpr std::int64_t kSingleSprayLimit = 133120;

std::string sprayNameOf(const std::string& path) {
    std::string name = deriveSprayName(path);
    return name.empty() ? std::string(kUnnamedSpray) : name;
}

// One picture's pass: picture, Targa, compiler, spray and material, then the work tree is empty
// again, so that the next pass cannot pick up this one's files.
void buildSpray(BuildSteps& steps, const std::string& path) {
    const WorkTree& work = steps.work();
    {
        const PictureHeader header = readPictureHeader(path);
        if (header.problem) {
            steps.pictureFailed(*header.problem);
            return;
        }
        const NeededSize target{spraySize(static_cast<std::int32_t>(header.width)),
                                spraySize(static_cast<std::int32_t>(header.height))};
        auto image = loadFrameImage(path, target);
        if (!image.ok()) {
            steps.pictureFailed(image.failure());
            return;
        }
        // The work tree's file is ours; the message names the user's picture.
        if (const auto failure =
                writeFrameTarga(image.value(), target.width, target.height, work.singleSource())) {
            steps.pictureFailed({path, failure->reason, failure->error});
            steps.deleteFiles({work.singleSource()});
            return;
        }
    } // the picture's bitmaps are released before the compiler runs

    const std::string name = sprayNameOf(path);
    const std::string target = steps.sprayPath(name, ".vtf");
    const platform::Outcome compileFailure =
        runTextureCompiler(steps.request().programDirectory, kSingleCompilerParameters,
                           steps.request().compilerTimeLimit);
    // A failed compile leaves the old spray of that name in place. The compiler names its work
    // file; the box names the user's picture.
    if (compileFailure)
        steps.showError(path, platform::Failure{path, compileFailure->reason}.line());
    else if (steps.installTexture(work.compiledTexture(), target, path)) {
        const std::int64_t size = fileSizeOf(target);
        if (size > kSingleSprayLimit)
            steps.warnSize(path, size, kSingleSprayLimit, config::lang::kWrongSprayfileSize);
    }
    steps.writeMaterial(name, path);
    steps.deleteFiles(
        {work.singleSource(), work.frameRange(), work.compiledTexture(), work.compiledMaterial()});
}

} // namespace

BuildReport createSingleSprays(const BuildRequest& request, const config::IniFile& languageReader,
                               platform::Prompt& prompt, const BuildProgress& progress) {
    BuildSteps steps(request, languageReader, prompt);
    if (!steps.prepareLogoFolder())
        return steps.finish();
    const std::size_t count = request.framePaths.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (progress)
            progress(i, count, request.framePaths[i]);
        buildSpray(steps, request.framePaths[i]);
    }
    return steps.finish();
}

} // namespace tavrix::build

#include "build/BuildSteps.h"
#include "build/FileSize.h"
#include "build/FramePicture.h"
#include "build/FrameRangeFile.h"
#include "build/PictureHeader.h"
#include "build/SprayBuild.h"
#include "build/SprayName.h"
#include "build/SpraySizeRules.h"
#include "build/TextureCompiler.h"

#include <algorithm>

namespace tavrix::build {

namespace {

// The largest animated spray the game takes: 120 KB.
constexpr std::int64_t kAnimatedSprayLimit = 122880;
constexpr std::string_view kAnimatedSuffix = "_ani";
constexpr std::string_view kSizeWarningCaption = "Warnung";

// What the frames so far have settled.
struct Animation {
    std::int32_t commonWidth = 0;
    std::int32_t commonHeight = 0;
    std::string name; // after the first frame written
    int frames = 0;   // frames written, numbered from 1 without gaps
};

// Writes one picture as the next numbered frame; a picture that cannot be prepared or moved
// uses up no number, so that the frames named by the range file all exist.
void addFrame(BuildSteps& steps, Animation& animation, const std::string& path) {
    const WorkTree& work = steps.work();
    {
        const PictureHeader header = readPictureHeader(path);
        if (header.problem) {
            steps.pictureFailed(*header.problem);
            return;
        }
        const std::int32_t ownWidth = spraySize(static_cast<std::int32_t>(header.width));
        const std::int32_t ownHeight = spraySize(static_cast<std::int32_t>(header.height));
        const bool settled = animation.commonWidth != 0 && animation.commonHeight != 0;
        std::int32_t width = settled ? animation.commonWidth : ownWidth;
        std::int32_t height = settled ? animation.commonHeight : ownHeight;
        if (steps.request().chosenFrameSize > 0)
            width = height = steps.request().chosenFrameSize;
        auto image = loadFrameImage(path, NeededSize{width, height});
        if (!image.ok()) {
            steps.pictureFailed(image.failure());
            return;
        }
        // Only a picture that loads settles the common size.
        if (!settled) {
            animation.commonWidth = ownWidth;
            animation.commonHeight = ownHeight;
        }
        // The work tree's file is ours; the message names the user's picture.
        if (const auto failure =
                writeFrameTarga(image.value(), width, height, work.scratchFrame())) {
            steps.pictureFailed({path, failure->reason, failure->error});
            return;
        }
    }
    const std::string frame = work.frame(animation.frames + 1);
    steps.deleteFiles({frame});
    if (!steps.files().Move(work.scratchFrame(), frame)) {
        steps.showError(path, steps.files().errorText);
        return;
    }
    ++animation.frames;
    if (animation.frames == 1)
        animation.name = deriveSprayName(path) + std::string(kAnimatedSuffix);
}

// Compiles the frames written and installs the spray with its material.
void compileAnimation(BuildSteps& steps, const Animation& animation) {
    const WorkTree& work = steps.work();
    const std::string target = steps.sprayPath(animation.name, ".vtf");
    if (const auto failure = writeFrameRangeFile(work.frameRange(), animation.frames)) {
        steps.showError(target, failure->line());
        return;
    }
    const platform::Outcome compileFailure =
        runTextureCompiler(steps.request().programDirectory, kAnimatedCompilerParameters,
                           steps.request().compilerTimeLimit);
    // A failed compile leaves the old spray of that name in place. The compiler names its work
    // file; the box names the spray.
    if (compileFailure) {
        steps.showError(target, platform::Failure{target, compileFailure->reason}.line());
    } else {
        const std::int64_t size = fileSizeOf(work.compiledTexture());
        if (size > kAnimatedSprayLimit)
            steps.warnSize(target, size, kAnimatedSprayLimit, config::lang::kWrongAnifileSize,
                           kSizeWarningCaption);
        steps.installTexture(work.compiledTexture(), target, target);
    }
    steps.writeMaterial(animation.name, target);
}

void cleanWorkTree(BuildSteps& steps) {
    const WorkTree& work = steps.work();
    const int frames = static_cast<int>(std::min<std::size_t>(
        steps.request().framePaths.size(), static_cast<std::size_t>(kMostAnimationFrames)));
    for (int number = 1; number <= frames; ++number)
        steps.deleteFiles({work.frame(number)});
    steps.deleteFiles(
        {work.frameRange(), work.compiledTexture(), work.compiledMaterial(), work.scratchFrame()});
}

} // namespace

BuildReport createAnimatedSpray(const BuildRequest& request, const config::IniFile& languageReader,
                                platform::Prompt& prompt, const BuildProgress& progress) {
    BuildSteps steps(request, languageReader, prompt);
    const std::size_t count = request.framePaths.size();
    // Frame numbers have three digits: more frames would overwrite each other.
    if (count > static_cast<std::size_t>(kMostAnimationFrames)) {
        steps.refuse({{},
                      "An animated spray holds at most " + std::to_string(kMostAnimationFrames) +
                          " frames; " + std::to_string(count) + " were given. No spray was made."});
        return steps.finish();
    }
    if (!steps.prepareLogoFolder())
        return steps.finish();
    Animation animation;
    for (std::size_t i = 0; i < count; ++i) {
        if (progress)
            progress(i, count, request.framePaths[i]);
        addFrame(steps, animation, request.framePaths[i]);
    }
    if (animation.frames > 0)
        compileAnimation(steps, animation);
    cleanWorkTree(steps);
    return steps.finish();
}

} // namespace tavrix::build

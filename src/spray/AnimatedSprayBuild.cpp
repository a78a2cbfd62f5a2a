#include "sizing/AnimationFit.h"
#include "sizing/SpraySize.h"
#include "spray/BuildSteps.h"
#include "spray/FadingSteps.h"
#include "spray/FrameRangeFile.h"
#include "spray/SprayBuild.h"
#include "spray/SprayName.h"

#include <algorithm>

namespace tavrix::spray {

namespace {

SizeLimit animatedSprayLimit(const BuildRequest& request) {
    return {request.sizeLimit, config::lang::kWrongAnifileSize, config::lang::kCaptionWarning,
            config::lang::kFewerFrames};
}

// What the frames so far have settled.
struct Animation {
    std::int32_t commonWidth = 0;
    std::int32_t commonHeight = 0;
    std::string name;        // after the first frame written
    int frames = 0;          // frames written, numbered from 1 without gaps
    TargaSize written{0, 0}; // the sides of the frames written
};

// Every frame takes the size of the first one that loads with two non-zero sides, unless a frame
// size was chosen.
TargaSize frameSize(const Animation& animation, int chosenFrameSize, TargaSize own) {
    if (chosenFrameSize > 0)
        return {chosenFrameSize, chosenFrameSize};
    if (animation.commonWidth != 0 && animation.commonHeight != 0)
        return {animation.commonWidth, animation.commonHeight};
    return own;
}

// Writes one picture as the next numbered frame; a picture that cannot be prepared or moved
// uses up no number, so that the frames named by the range file all exist.
void addFrame(BuildSteps& steps, Animation& animation, const std::string& path) {
    const WorkTree& work = steps.work();
    TargaSize own{0, 0};
    const auto sizing = [&](std::int32_t width, std::int32_t height) {
        const sizing::SpraySides rule = sizing::ruleSides({width, height});
        own = {rule.width, rule.height};
        return frameSize(animation, steps.request().chosenFrameSize, own);
    };
    TargaSize written{0, 0};
    if (!steps.preparePicture(path, work.scratchFrame(), sizing, &written))
        return;
    if (animation.commonWidth == 0 || animation.commonHeight == 0) {
        animation.commonWidth = own.width;
        animation.commonHeight = own.height;
    }
    const std::string frame = work.frame(animation.frames + 1);
    steps.deleteFiles({frame});
    if (!steps.files().Move(work.scratchFrame(), frame)) {
        steps.showError(path, steps.files().errorText);
        return;
    }
    ++animation.frames;
    if (animation.frames == 1) {
        animation.name = animatedSprayName(path);
        animation.written = written;
    }
}

// Compiles the frames written and installs the spray with its material.
void compileAnimation(BuildSteps& steps, const Animation& animation, std::size_t count) {
    const std::string target = steps.sprayPath(animation.name, ".vtf");
    if (const auto failure = writeFrameRangeFile(steps.work().frameRange(), animation.frames);
        failure.failed()) {
        steps.showError(target, steps.failureLine(failure.failure()));
        return;
    }
    // The far picture is still: the compiler takes it once for every frame.
    const FadeChoice* fade = firstFade(steps.request());
    const std::string base = withTextureFormat(kAnimatedCompilerParameters, steps.request().format);
    const std::optional<std::string> parameters =
        fade ? prepareFade(steps, base, *fade, animation.written, target) : base;
    if (parameters)
        steps.compileAndInstall(*parameters, animation.name, target,
                                animatedSprayLimit(steps.request()), {count, count, target});
}

void cleanWorkTree(BuildSteps& steps, std::size_t frameCount) {
    const WorkTree& work = steps.work();
    const int frames = static_cast<int>(
        std::min<std::size_t>(frameCount, static_cast<std::size_t>(sizing::kMostAnimationFrames)));
    for (int number = 1; number <= frames; ++number)
        steps.deleteFiles({work.frame(number)});
    steps.deleteFiles({work.frameRange(), work.compiledTexture(), work.compiledMaterial(),
                       work.scratchFrame(), work.farPicture()});
}

} // namespace

BuildReport createAnimatedSpray(const BuildRequest& request, const config::IniFile& languageReader,
                                platform::Prompt& prompt, const BuildProgress& progress,
                                const platform::CancelToken& cancel) {
    BuildSteps steps(request, languageReader, prompt, progress, cancel);
    const std::vector<std::string> frames =
        sizing::keptFrames(request.framePaths, request.frameStep);
    const std::size_t count = frames.size();
    // Frame numbers have three digits: more frames would overwrite each other.
    if (count > static_cast<std::size_t>(sizing::kMostAnimationFrames)) {
        steps.refuse(
            {{},
             steps.text(config::lang::kTooManyFrames,
                        {std::to_string(sizing::kMostAnimationFrames), std::to_string(count)})});
        return steps.finish();
    }
    if (!steps.start())
        return steps.finish();
    Animation animation;
    for (std::size_t i = 0; i < count && !steps.stopRequested(); ++i) {
        steps.tell(BuildStep::Preparing, i, count, frames[i]);
        addFrame(steps, animation, frames[i]);
    }
    if (animation.frames > 0 && !steps.stopped())
        compileAnimation(steps, animation, count);
    cleanWorkTree(steps, count);
    return steps.finish();
}

} // namespace tavrix::spray

/*
 * Imports an animation as numbered PNG frames in the import folder. A GIF goes to
 * import::importAnimatedGif unless the choice sets gifByTime; any other file, and such a GIF, is
 * cut into clip frames at picture::kClipStepMs steps. Clips longer than kLongClipMs need a range,
 * either from the choice or from the question askAboutLongClip builds. A clip that yields fewer
 * than two frames is refused as not animated. Frames are written under a number from
 * writeUnderFreeNumber, and a failed attempt deletes what it wrote.
 */
#include "app/core/AnimationImport.h"

#include "compiler/PictureEncoding.h"
#include "config/LanguageTexts.h"
#include "config/ReaderTexts.h"
#include "import/ImportFolder.h"
#include "platform/FileReading.h"
#include "platform/FileSystem.h"
#include "platform/FileWriting.h"
#include "platform/Paths.h"
#include "platform/ProgramName.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace tavrix::app {

namespace {

// A spray plays five frames a second: each clip frame shows for 20 hundredths.
constexpr std::uint16_t kClipFrameDelay = picture::kClipStepMs / 10;

// Only the first three bytes are read and compared; a file that cannot be read counts as not a GIF
// and takes the clip path.
bool isGif(const std::string& path) {
    const platform::Result<std::vector<std::byte>> start = platform::readFileStart(path, 3);
    return start.ok() && platform::ByteReader(start.value()).matches(0, "GIF");
}

// With no dot, rfind gives npos and substr keeps the whole name; "clip.v1.mp4" becomes "clip.v1".
std::string nameWithoutExtension(const std::string& path) {
    const std::string_view name = platform::afterLastSeparator(path);
    return std::string(name.substr(0, name.rfind('.')));
}

// Title "cat", number 2 and frame 7 give "cat_i2f007.png"; %.3u pads to at least three digits, so
// frame 1234 gives "f1234".
std::string framePath(const std::string& programDirectory, const std::string& title, int number,
                      std::uint32_t frame) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%.3u", frame);
    return import::importFolderPath(programDirectory,
                                    title + "_i" + std::to_string(number) + "f" + digits + ".png");
}

// Failed removals are ignored; the list is emptied either way.
void removeAll(std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        (void)platform::removeFile(path);
    paths.clear();
}

// Everything one clip import needs to write its frames.
struct ClipWrite {
    // These members refer to the caller's strings and callbacks, so a ClipWrite must not outlive
    // the importClip call that built it.
    const std::string& chosenPath;
    const std::string& programDirectory;
    std::string title;
    picture::ClipRange range;
    // The frame count the range should give, used as the progress total until more frames arrive.
    std::uint32_t expected = 0;
    const import::ImportProgress& progress;
    const platform::CancelToken& cancel;
};

// Writes the clip's frames under one number; a failure removes what it wrote, so that a taken
// name (EEXIST) lets the next number be tried and a broken clip leaves nothing behind.
platform::Outcome writeClipFrames(const ClipWrite& clip, int number, import::GifImport& result) {
    // Local to this call, so numbering restarts at 0 for each number tried.
    std::uint32_t next = 0;
    const picture::ClipFrameTaker take = [&](picture::ClipFrame&& frame) -> platform::Outcome {
        // Cancel is checked before each frame is encoded; it marks the result stopped and hands
        // the decoder a failure.
        if (clip.cancel.cancelled()) {
            result.stopped = true;
            return platform::Failure{clip.chosenPath, import::kImportStopped};
        }
        std::string path = framePath(clip.programDirectory, clip.title, number, next++);
        const platform::Result<std::vector<std::byte>> file =
            compiler::encodePictureFile(frame.image, path);
        if (!file.ok())
            return file.failure();
        // ExistingFile::Keep leaves an existing file in place, so a name taken meanwhile fails
        // this attempt rather than being overwritten.
        if (platform::Outcome failed =
                platform::writeFileAtomically(path, file.value(), platform::ExistingFile::Keep);
            failed.failed())
            return failed;
        result.writtenPaths.push_back(std::move(path));
        result.frameDelays.push_back(kClipFrameDelay);
        // The total is the larger of expected and frames seen, so it never falls below the count
        // written: with expected 10, the 12th frame shows 12 of 12.
        if (clip.progress)
            clip.progress(static_cast<int>(result.writtenPaths.size()),
                          static_cast<int>(std::max<std::uint32_t>(clip.expected, next)));
        return {};
    };
    const platform::Result<std::uint32_t> given =
        picture::decodeClipApart(clip.chosenPath, clip.range, take, clip.cancel);
    if (given.ok())
        return {};
    // The lists are emptied too, so an attempt under the next number starts clean.
    removeAll(result.writtenPaths);
    result.frameDelays.clear();
    return given.failure();
}

import::GifImport refusedAsStill(const std::string& chosenPath){
    import::GifImport refused{{},
                              {},
                              config::keyedFailure(chosenPath, config::lang::kReaderGifNotAnimated,
                                                   "is not animated: it holds fewer than two "
                                                   "frames")};
// Lets callers tell this refusal apart from other failures without reading its text.
refused.refusal = import::GifRefusal::NotAnimated;
return refused;
} // namespace

import::GifImport importClip(const std::string& chosenPath, const std::string& programDirectory,
                             import::ImportCounter& counter, const AnimationImportChoice& choice,
                             const import::ImportProgress& progress,
                             const platform::CancelToken& cancel){
    // Facts are read before anything is written; the clip's duration decides what follows.
    const platform::Result<picture::ClipFacts> facts = picture::describeClipApart(chosenPath,
                                                                                  cancel);
if (!facts.ok())
    return {{}, {}, facts.failure()};
std::optional<picture::ClipRange> range = choice.range;
// The question is asked only for a long clip with no given range; without a question, such a clip
// stays without a range.
if (!range && facts.value().durationMs > kLongClipMs && choice.longClip)
    range = choice.longClip(facts.value());
if (!range) {
    // A long clip still without a range means the question was declined: the import stops with
    // nothing written.
    if (facts.value().durationMs > kLongClipMs) {
        import::GifImport stopped{{}, {}, platform::Failure{chosenPath, import::kImportStopped}};
        stopped.stopped = true;
        return stopped;
    }
    // A short clip without a range takes the default ClipRange.
    range = picture::ClipRange{};
}
const std::uint32_t expected = framesOfRange(*range, facts.value().durationMs);
// Refused before any file is written when the range yields fewer than two frames.
if (expected < 2)
    return refusedAsStill(chosenPath);
import::GifImport result;
result.frames = static_cast<int>(expected);
const ClipWrite clip{chosenPath, programDirectory, nameWithoutExtension(chosenPath),
                     *range,     expected,         progress,
                     cancel};
// Each number tried is first checked for leftover frame names, then written; an EEXIST failure
// marks the number as taken.
const platform::Result<int> number = import::writeUnderFreeNumber(counter, chosenPath, [&](int n) {
    // Names left from a crash are found before a frame is decoded.
    for (std::uint32_t frame = 0; frame < expected; ++frame) {
        const std::string taken = framePath(programDirectory, clip.title, n, frame);
        // Anything at the path, not only a file, counts as taken.
        if (platform::pathKind(taken) != platform::PathKind::Missing)
            return platform::Outcome(config::keyedFailure(taken, config::lang::kReaderAlreadyExists,
                                                          "already exists", {}, EEXIST));
    }
    return writeClipFrames(clip, n, result);
});
if (!number.ok())
    result.failure = number.failure();
else if (result.writtenPaths.size() < 2) {
    removeAll(result.writtenPaths);
    return refusedAsStill(chosenPath);
}
return result;
} // namespace tavrix::app

} // namespace

// The question keeps references to prompt and texts, so both must outlive it; path is copied. Yes
// takes the first kLongClipMs, No the default range, any other answer cancels.
LongClipQuestion askAboutLongClip(platform::Prompt& prompt, const config::IniFile& texts,
                                  const std::string& path) {
    return [&prompt, &texts, path](const picture::ClipFacts& facts) {
        // Rounds up to whole seconds: 1001 ms shows as 2.
        const auto seconds = [](std::uint32_t ms) { return std::to_string((ms + 999) / 1000); };
        const platform::Answer answer =
            prompt.ask({config::languageText(texts, config::lang::kImportLongClip,
                                             {std::string(platform::afterLastSeparator(path)),
                                              seconds(facts.durationMs), seconds(kLongClipMs)}),
                        platform::programName(), platform::MessageIcon::Question,
                        platform::Owner::MainWindow});
        if (answer == platform::Answer::Yes)
            return std::optional<picture::ClipRange>(picture::ClipRange{0, kLongClipMs});
        if (answer == platform::Answer::No)
            return std::optional<picture::ClipRange>(picture::ClipRange{});
        return std::optional<picture::ClipRange>();
    };
}

// The range is cut at the clip's end and the count rounded up: 0 to 1000 ms of a 900 ms clip ends
// at 900, giving (900 + 199) / 200 = 5 frames with a 200 ms step.
std::uint32_t framesOfRange(const picture::ClipRange& range, std::uint32_t durationMs) {
    const std::uint32_t end = std::min(range.toMs, durationMs);
    // An empty or reversed range, or one starting past the end, gives 0.
    if (end <= range.fromMs)
        return 0;
    return (end - range.fromMs + picture::kClipStepMs - 1) / picture::kClipStepMs;
}

import::GifImport
importAnimation(const std::string& chosenPath, const std::string& programDirectory,
                import::ImportCounter& counter, const AnimationImportChoice& choice,
                const import::ImportProgress& progress, const platform::CancelToken& cancel){
    // Only a GIF without gifByTime goes to importAnimatedGif; with it set, the GIF is sampled by
    // time like any clip.
    if (isGif(chosenPath) &&
        !choice.gifByTime) return import::importAnimatedGif(chosenPath, programDirectory, counter,
                                                            progress, cancel);
return importClip(chosenPath, programDirectory, counter, choice, progress, cancel);
}

} // namespace tavrix::app

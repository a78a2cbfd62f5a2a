/*
 * Turns a work's progress reports into the progress window's lines and bar, and shares the step
 * names and line formats with the command line. Each show call sets the picture line and the bar.
 * startStep changes the step name and bumps the step number, which the window uses to restart its
 * clock. After requestStop the step line stays on stopping, while later stages still update the
 * picture line and the bar.
 */
#include "app/presenters/ProgressModel.h"

#include "config/LanguageTexts.h"
#include "platform/Paths.h"

#include <algorithm>

namespace tavrix::app {

namespace {

namespace lang = config::lang;

// The steps of one picture as the bar counts them.
constexpr int kStepsPerPicture = 3;

std::string number(std::size_t value) {
    return std::to_string(value);
}

std::string fileName(const std::string& path) {
    return std::string(platform::afterLastSeparator(path));
}

} // namespace

// Only Preparing differs between animated and single builds. A step outside the switch gives an
// empty name.
std::string buildStepName(spray::BuildStep step, bool animated, const config::IniFile& texts) {
    switch (step) {
    case spray::BuildStep::Preparing:
        return config::languageText(texts, animated ? lang::kProgressPreparingFrame
                                                    : lang::kProgressPreparingPicture);
    case spray::BuildStep::Compiling:
        return config::languageText(texts, lang::kProgressCompiling);
    case spray::BuildStep::Installing:
        return config::languageText(texts, lang::kProgressInstalling);
    }
    return {};
}

std::string buildProgressLine(const spray::BuildStage& stage, bool animated,
                              const config::IniFile& texts) {
    // The shown index is one-based and capped at the count, so index 20 of 20 still reads 20/20.
    const std::size_t shown = std::min(stage.index + 1, stage.count);
    return number(shown) + "/" + number(stage.count) + " " + fileName(stage.path) + ": " +
           buildStepName(stage.step, animated, texts);
}

std::string framesWrittenText(int written, int frames, const config::IniFile& texts) {
    return config::languageText(texts, lang::kProgressFramesWritten,
                                {std::to_string(written), std::to_string(frames)});
}

ProgressModel::ProgressModel(WorkKind kind, const config::IniFile& texts)
    : kind_(kind), texts_(texts), cancelText_(text(lang::kButtonCancel)) {
    // Adding starts the measuring step at once, so its step line is not empty before the first
    // report.
    if (kind_ == WorkKind::Adding)
        startStep(text(lang::kProgressMeasuring));
}

std::string ProgressModel::text(const config::LanguageKey& key,
                                std::initializer_list<std::string_view> values) const {
    return config::languageText(texts_, key, values);
}

void ProgressModel::showStage(const spray::BuildStage& stage) {
    const int count = static_cast<int>(stage.count);
    const int index = static_cast<int>(stage.index);
    const int step = static_cast<int>(stage.step);
    const std::string name = fileName(stage.path);
    if (kind_ == WorkKind::Animation) {
        // The frames one by one, then the whole animation compiled and installed.
        const bool preparing = stage.step == spray::BuildStep::Preparing;
        pictureText_ = preparing ? text(lang::kProgressFrame,
                                        {number(stage.index + 1), number(stage.count), name})
                                 : text(lang::kProgressAnimation, {number(stage.count), name});
        // The bar has one slot per frame and two more for the steps after preparing, so 20 frames
        // give a maximum of 22.
        barMaximum_ = count + 2;
        barValue_ = preparing ? index : count + step - 1;
    } else {
        pictureText_ =
            text(lang::kProgressPicture, {number(stage.index + 1), number(stage.count), name});
        // Each picture takes three slots. With 4 pictures the maximum is 12, and the picture at
        // index 2 starts at 6, plus its step's number.
        barMaximum_ = count * kStepsPerPicture;
        barValue_ = index * kStepsPerPicture + step;
    }
    picturePath_ = stage.path;
    // Once stopping, the step line keeps saying so.
    if (!stopping_)
        startStep(buildStepName(stage.step, kind_ == WorkKind::Animation, texts_));
}

void ProgressModel::showFramesWritten(int written, int frames) {
    pictureText_ = framesWrittenText(written, frames, texts_);
    // The bar counts frames written directly, so 3 of 20 fills it to 3/20.
    barMaximum_ = frames;
    barValue_ = written;
}

void ProgressModel::showMeasuring(std::size_t index, std::size_t count, const std::string& path) {
    pictureText_ = text(lang::kProgressPicture, {number(index + 1), number(count), fileName(path)});
    picturePath_ = path;
    // Measuring counts the pictures already done, so index 0 of 10 shows an empty bar.
    barMaximum_ = static_cast<int>(count);
    barValue_ = static_cast<int>(index);
}

void ProgressModel::startImport(const std::string& path) {
    pictureText_ = text(lang::kProgressReading, {fileName(path)});
    picturePath_ = path;
    // The spray import names its step differently from the GIF import.
    startStep(text(kind_ == WorkKind::SprayImport ? lang::kProgressImportingSpray
                                                  : lang::kProgressImporting));
}

bool ProgressModel::requestStop() {
    // A second press changes nothing and returns false, so the work is asked to stop only once.
    if (stopping_)
        return false;
    stopping_ = true;
    // The Cancel button's text now says that the work is stopping.
    cancelText_ = text(lang::kProgressStoppingButton);
    startStep(text(lang::kProgressStopping));
    return true;
}

std::string ProgressModel::stepText(std::int64_t seconds) const {
    // Without a step name there is no line at all, rather than a bare count of seconds.
    if (stepName_.empty())
        return {};
    return text(lang::kProgressElapsed, {stepName_, std::to_string(seconds)});
}

void ProgressModel::startStep(std::string name) {
    stepName_ = std::move(name);
    // The number marks a new step, not the name, so the same step starting twice still restarts
    // the clock.
    ++stepNumber_;
}

} // namespace tavrix::app

#pragma once

#include "config/IniFile.h"
#include "config/LanguageKey.h"
#include "spray/SprayBuild.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tavrix::app {

// The works that show their progress.
enum class WorkKind { Sprays, Animation, GifImport, SprayImport, Adding };

// The name of a build's step in the player's language: the one choice of it for the progress
// window and the command line's progress line.
std::string buildStepName(spray::BuildStep step, bool animated, const config::IniFile& texts);

// "3/20 photo.jpg: Compiling the texture": the command line's progress line of a build.
std::string buildProgressLine(const spray::BuildStage& stage, bool animated,
                              const config::IniFile& texts);

// "3 of 20 frames written": an import's progress, for the window and the line alike.
std::string framesWrittenText(int written, int frames, const config::IniFile& texts);

// What a work's progress window shows: the picture in work, the step with the time it has taken,
// how far the whole is, and the Cancel button, which asks the work to stop once.
class ProgressModel {
public:
    // `texts` outlives the model.
    ProgressModel(WorkKind kind, const config::IniFile& texts);

    void showStage(const spray::BuildStage& stage);
    void showFramesWritten(int written, int frames);
    void showMeasuring(std::size_t index, std::size_t count, const std::string& path);
    // The import of `path` begins.
    void startImport(const std::string& path);
    // Cancel was pressed; false when the work was already asked to stop.
    bool requestStop();

    // Measuring and the spray import show their window only once they have taken a while: most
    // end before anyone could read it.
    bool shownAtOnce() const { return kind_ != WorkKind::Adding && kind_ != WorkKind::SprayImport; }

    const std::string& pictureText() const { return pictureText_; }
    // The full path of the picture in work, for the picture line's tip.
    const std::string& picturePath() const { return picturePath_; }
    // "Compiling the texture (3 s)", with `seconds` since the step began; empty before a step.
    std::string stepText(std::int64_t seconds) const;
    // Changes each time a new step begins, so that the window restarts its step clock.
    int stepNumber() const { return stepNumber_; }
    int barMaximum() const { return barMaximum_; }
    int barValue() const { return barValue_; }
    const std::string& cancelText() const { return cancelText_; }
    bool stopping() const { return stopping_; }

private:
    std::string text(const config::LanguageKey& key,
                     std::initializer_list<std::string_view> values = {}) const;
    void startStep(std::string name);

    WorkKind kind_;
    const config::IniFile& texts_;
    std::string pictureText_;
    std::string picturePath_;
    std::string stepName_;
    int stepNumber_ = 0;
    int barMaximum_ = 1;
    int barValue_ = 0;
    std::string cancelText_;
    bool stopping_ = false;
};

} // namespace tavrix::app

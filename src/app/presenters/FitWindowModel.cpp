/*
 * Builds the fit window's table from a FitRequest: one row per fit line under the chosen limit,
 * then a final as-is row. Changing the limit refills every row, while a step change remakes only
 * its own row. fitOutcome writes the window's limit, and a chosen line's size and step, into the
 * animation settings.
 */
#include "app/presenters/FitWindowModel.h"

#include "app/presenters/AnimationFitting.h"
#include "config/LanguageTexts.h"
#include "sizing/PlaybackSpeed.h"

#include <algorithm>

namespace tavrix::app {

namespace {

std::string sidesText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

} // namespace

// The limit box starts at the request's limit, and the rows are filled at once.
FitWindowModel::FitWindowModel(const config::IniFile& texts, FitRequest request)
    : texts_(texts), request_(std::move(request)),
      choices_(static_cast<int>(request_.entries.size()), request_.delays,
               chosenLimit(request_.gameLimit, request_.olderGamesLimit)),
      limitBox_(limitBoxState(request_.gameLimit, request_.olderGamesLimit, texts)) {
    fillRows();
}

void FitWindowModel::fillRows() {
    rows_.clear();
    for (std::size_t i = 0; i < choices_.lines().size(); ++i)
        rows_.push_back(lineRow(i));
    rows_.push_back(asIsRow());
}

// With no speed known, the text is empty rather than a partial line.
std::string FitWindowModel::speedOf(int framesKept) const {
    const std::optional<double> times = choices_.speed(framesKept);
    if (!times)
        return {};
    return config::languageText(texts_, config::lang::kFitPlaysAt) + " " +
           sizing::speedText(*times) + " x";
}

FitRow FitWindowModel::lineRow(std::size_t index) const {
    const sizing::FitLine& line = choices_.lines()[index];
    const int smallest = choices_.smallestStep(index);
    // The third step value is the frame count, or the line's step when that is larger: 12 frames
    // with step 3 give 12, with step 20 give 20. A row is over only when its bytes exceed the
    // limit.
    return {sidesText(line.frameSize, line.frameSize),
            line.step,
            smallest,
            std::max(choices_.frames(), line.step),
            true,
            line.framesKept,
            line.bytes,
            speedOf(line.framesKept),
            line.bytes > choices_.limit()};
}

// The animation Create builds without a line, for comparison: the same size the build makes.
FitRow FitWindowModel::asIsRow() const {
    const sizing::AnimationPlan& asIs = request_.asIs;
    // Only the plan's sides and frame count are given, measured under the window's limit, not the
    // request's.
    const sizing::SpraySize size =
        sizing::builtSize({.animated = true,
                           .picture = {asIs.width, asIs.height},
                           .entries = static_cast<int>(asIs.frames.size()),
                           .limit = choices_.limit()});
    // All three step values are the request's step, and the flag that line rows set true is false
    // here.
    return {config::languageText(texts_, config::lang::kFitAsIs) + " " +
                sidesText(asIs.width, asIs.height),
            request_.asIsStep,
            request_.asIsStep,
            request_.asIsStep,
            false,
            size.frames,
            size.bytes,
            speedOf(size.frames),
            size.overLimit()};
}

int FitWindowModel::defaultRow() const {
    const std::optional<std::size_t> first = choices_.defaultLine();
    // Without a default line, the as-is row, which is always last, is selected.
    return first ? static_cast<int>(*first) : static_cast<int>(rows_.size()) - 1;
}

void FitWindowModel::chooseLimit(int index) {
    const std::optional<bool> older = olderGamesItem(index);
    if (!older)
        return;
    limitBox_.current = index;
    // Every line's fit depends on the limit, so all rows are refilled.
    choices_.setLimit(chosenLimit(request_.gameLimit, *older));
    fillRows();
}

void FitWindowModel::setStep(int row, int step) {
    // Only line rows take a step; the as-is row and out-of-range rows are ignored.
    if (!line(row))
        return;
    const auto index = static_cast<std::size_t>(row);
    choices_.setStep(index, step);
    rows_[index] = lineRow(index);
}

std::optional<sizing::FitLine> FitWindowModel::line(int row) const {
    if (row < 0 || row >= static_cast<int>(choices_.lines().size()))
        return std::nullopt;
    return choices_.lines()[static_cast<std::size_t>(row)];
}

sizing::AnimationPlan FitWindowModel::plan(int selectedRow) const {
    const std::optional<sizing::FitLine> chosen = line(selectedRow);
    // A row that is not a line, such as the as-is row, gives the request's as-is plan.
    return chosen ? animationOfLine(request_.entries, *chosen) : request_.asIs;
}

FitOutcome fitOutcome(const FitWindowModel& model, FitEnding ending, int selectedRow,
                      AnimationSettings& settings) {
    // Stored first, so the window's limit sticks even when it is cancelled.
    settings.olderGamesLimit = model.olderGamesLimit();
    if (ending == FitEnding::BuildAsIs)
        return FitOutcome::BuildAsIs;
    const std::optional<sizing::FitLine> chosen = model.line(selectedRow);
    // A LineChosen ending with no line selected counts as Cancelled.
    if (ending != FitEnding::LineChosen || !chosen)
        return FitOutcome::Cancelled;
    useFitLine(settings, *chosen);
    return FitOutcome::LineUsed;
}

} // namespace tavrix::app

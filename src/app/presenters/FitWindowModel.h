#pragma once

#include "app/core/FitChoices.h"
#include "app/presenters/AnimationSettings.h"
#include "app/presenters/SprayLimitChoice.h"
#include "config/IniFile.h"
#include "sizing/AnimationFit.h"
#include "sizing/SpraySize.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrix::app {

// What the fit window is opened with.
struct FitRequest {
    std::vector<std::string> entries;                 // the frame list
    sizing::AnimationPlan asIs;                       // what Create builds without a line
    int asIsStep = 1;                                 // the step it takes
    std::optional<std::vector<std::uint16_t>> delays; // of a GIF's frames, when every entry has one
    std::int64_t gameLimit = sizing::kGameClientLimit; // the chosen game's limit
    bool olderGamesLimit = false; // measured against 120 KB, older games, instead
    bool offerBuildAsIs = false;  // opened by Create, which builds once the window is done
};

// One row of the fit window's table.
struct FitRow {
    std::string size; // "256 x 256", or "As it is: 512 x 256"
    int step = 1;
    int smallestStep = 1; // the step box's range; a row without a box has step as both
    int largestStep = 1;
    bool stepBox = false; // the step can be raised
    int framesKept = 0;
    std::int64_t bytes = 0;
    std::string speed;      // "plays at 1.5 x" for a GIF's frames, else empty
    bool overLimit = false; // the bytes are red

    bool operator==(const FitRow&) const = default;
};

// The fit window's state: one row for each frame size that fits the chosen limit, then the
// animation as it is; the limit box; the selected row and the buttons.
class FitWindowModel {
public:
    FitWindowModel(const config::IniFile& texts, FitRequest request);

    const std::vector<FitRow>& rows() const { return rows_; }
    const LimitBoxState& limitBox() const { return limitBox_; }
    std::int64_t limit() const { return choices_.limit(); }
    bool nothingFitsShown() const { return choices_.lines().empty(); }
    bool asIsButtonShown() const { return request_.offerBuildAsIs; }
    // The row selected first: the line offered first, else the animation as it is.
    int defaultRow() const;

    // Chooses the box's item `index`: the table is made anew for its limit.
    void chooseLimit(int index);
    bool olderGamesLimit() const { return limitBox_.current == kOlderGamesItem; }
    // Raises or lowers a line's step within its range.
    void setStep(int row, int step);

    // The line of `row` with its step; nothing for the animation as it is or no row.
    std::optional<sizing::FitLine> line(int row) const;
    // "Use this line" works exactly when a line is selected.
    bool useEnabled(int selectedRow) const { return line(selectedRow).has_value(); }
    // The animation the preview plays for the row selected.
    sizing::AnimationPlan plan(int selectedRow) const;
    const FitChoices& choices() const { return choices_; }

private:
    FitRow lineRow(std::size_t index) const;
    FitRow asIsRow() const;
    std::string speedOf(int framesKept) const;
    void fillRows();

    const config::IniFile& texts_;
    FitRequest request_;
    FitChoices choices_;
    LimitBoxState limitBox_;
    std::vector<FitRow> rows_;
};

// What came of the fit window.
enum class FitOutcome { Cancelled, LineUsed, BuildAsIs };

// How the fit window ended.
enum class FitEnding { Cancelled, LineChosen, BuildAsIs };

// What the fit window that ended so with `selected` came to; a chosen line's frame size and step,
// and the limit chosen (the game's or that of older games), go into the settings.
FitOutcome fitOutcome(const FitWindowModel& model, FitEnding ending, int selectedRow,
                      AnimationSettings& settings);

} // namespace tavrix::app

#pragma once

#include "app/presenters/SprayLimitChoice.h"
#include "config/IniFile.h"
#include "sizing/SpraySize.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavrix::app {

// A picture of the frame list with its sides, as its header tells them.
struct SizedPicture {
    std::size_t index = 0; // in the frame list
    std::string path;
    sizing::PictureSides sides; // 0 x 0 when the header cannot be read
};

// The sides of each picture, from their headers only; nothing is decoded.
std::vector<SizedPicture> sizedPictures(const std::vector<std::string>& paths);

// One row of the single-spray fit page: a picture whose spray as it is would be over the limit.
struct SingleFitRow {
    std::size_t index = 0; // in the frame list
    std::string name;      // the file's name
    std::string path;      // its full path, for the tooltip
    std::string fitted;    // "512 x 256, 174928 bytes"
    std::string asIs;      // the same for the spray as it is, beside its box
    bool keptAsIs = false; // its box is ticked

    bool operator==(const SingleFitRow&) const = default;
};

// The fit page for single sprays: the limit box (the chosen game's limit or 120 KB), one row for
// each picture over the chosen limit, and a box that builds it as it is instead of fitted.
class SingleFitModel {
public:
    SingleFitModel(const config::IniFile& texts, std::vector<SizedPicture> pictures,
                   std::int64_t gameLimit, bool olderGames);

    std::string intro() const;
    const config::IniFile& texts() const { return texts_; }
    const LimitBoxState& limitBox() const { return limitBox_; }
    std::int64_t limit() const { return chosenLimit(gameLimit_, olderGamesLimit()); }
    bool olderGamesLimit() const { return limitBox_.current == kOlderGamesItem; }
    const std::vector<SingleFitRow>& rows() const { return rows_; }
    // Create works while a picture is to be fitted; with none over the limit, nothing needs it.
    bool anyOverLimit() const { return !rows_.empty(); }

    // Chooses the box's item `index`: the rows are made anew for its limit, the boxes clear.
    void chooseLimit(int index);
    void keepAsIs(std::size_t row, bool kept);

    // For each of `frames` pictures of the frame list: whether it is built as it is.
    std::vector<bool> asIs(std::size_t frames) const;

private:
    void fillRows();

    const config::IniFile& texts_;
    std::vector<SizedPicture> pictures_;
    std::int64_t gameLimit_;
    LimitBoxState limitBox_;
    std::vector<SingleFitRow> rows_;
};

} // namespace tavrix::app

/*
 * Builds the table of single pictures that would be over the chosen limit if built as they are,
 * each shown with its fitted size and its as-is size, and collects which of them the player keeps
 * as is. sizedPictures reads the headers first. The model refills its rows whenever the limit
 * changes, which clears every keep mark, and asIs turns the marks into one flag per frame for the
 * build request.
 */
#include "app/presenters/SingleFitModel.h"

#include "config/LanguageTexts.h"
#include "picture/PictureHeader.h"
#include "platform/Paths.h"

namespace tavrix::app {

namespace {

// "512 x 256, 174928 bytes", the number of bytes as the language says it.
std::string sprayText(const sizing::SpraySize& size, const config::IniFile& texts) {
    return std::to_string(size.sides.width) + " x " + std::to_string(size.sides.height) + ", " +
           config::languageText(texts, config::lang::kFitByteCount, {std::to_string(size.bytes)});
}

} // namespace

std::vector<SizedPicture> sizedPictures(const std::vector<std::string>& paths) {
    std::vector<SizedPicture> pictures;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const picture::PictureHeader header = picture::readPictureHeader(paths[i]);
        // A picture that cannot be sized is left to the build, which reports it.
        const sizing::PictureSides sides = header.problem
                                               ? sizing::PictureSides{}
                                               : sizing::PictureSides{header.width, header.height};
        // The index ties each row back to its place in the list, which asIs relies on.
        pictures.push_back({i, paths[i], sides});
    }
    return pictures;
}

SingleFitModel::SingleFitModel(const config::IniFile& texts, std::vector<SizedPicture> pictures,
                               std::int64_t gameLimit, bool olderGames)
    : texts_(texts), pictures_(std::move(pictures)), gameLimit_(gameLimit),
      limitBox_(limitBoxState(gameLimit, olderGames, texts)) {
    fillRows();
}

std::string SingleFitModel::intro() const {
    return config::languageText(texts_, config::lang::kFitSingleIntro, {std::to_string(limit())});
}

void SingleFitModel::fillRows() {
    rows_.clear();
    for (const SizedPicture& picture : pictures_) {
        const sizing::SpraySize asIs =
            sizing::builtSize({.picture = picture.sides, .asIs = true, .limit = limit()});
        // Only pictures whose as-is build would be over the limit get a row; pictures that cannot
        // be built are skipped.
        if (!asIs.buildable() || !asIs.overLimit())
            continue;
        // The fitted size is what Create builds when the picture is not kept as is.
        const sizing::SpraySize fitted =
            sizing::builtSize({.picture = picture.sides, .limit = limit()});
        rows_.push_back({picture.index, std::string(platform::afterLastSeparator(picture.path)),
                         picture.path, sprayText(fitted, texts_), sprayText(asIs, texts_), false});
    }
}

void SingleFitModel::chooseLimit(int index) {
    if (!olderGamesItem(index) || index == limitBox_.current)
        return;
    limitBox_.current = index;
    fillRows();
}

void SingleFitModel::keepAsIs(std::size_t row, bool kept) {
    // A row past the end of the table is ignored.
    if (row < rows_.size())
        rows_[row].keptAsIs = kept;
}

std::vector<bool> SingleFitModel::asIs(std::size_t frames) const {
    std::vector<bool> kept(frames, false);
    for (const SingleFitRow& row : rows_) {
        // Rows at or beyond `frames` are left out. With rows kept at indexes 1 and 4 and 3 frames,
        // the result is {false, true, false}.
        if (row.index < frames && row.keptAsIs)
            kept[row.index] = true;
    }
    return kept;
}

} // namespace tavrix::app

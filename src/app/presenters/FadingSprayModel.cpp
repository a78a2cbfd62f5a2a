/*
 * Tracks the fading spray window's two pictures through choosing and reading. setPicture resets a
 * side to unread. pictureRead records whether that picture can be used and, for the near side
 * only, the fitted spray sides. line turns each side's state into what its row shows.
 */
#include "app/presenters/FadingSprayModel.h"

#include "config/LanguageTexts.h"
#include "platform/Paths.h"
#include "sizing/SingleFit.h"

namespace tavrix::app {

void FadingSprayModel::setPicture(Side side, std::string path) {
    // Clears read, readable and problem, so an earlier reading never sticks to a new file.
    picture(side) = {std::move(path), false, false, {}};
}

void FadingSprayModel::pictureRead(Side side, const picture::FrameInspection& read) {
    Picture& shown = picture(side);
    shown.read = true;
    shown.readable = !read.problem && !read.preview.pixels.empty();
    shown.problem = read.problem ? config::failureLine(texts_, *read.problem) : "";
    if (side != Side::Near)
        return;
    // The spray's sides are the near picture's, fitted to the game's limit as the build fits it.
    const auto fit = sizing::singleFit(read.width, read.height, limit_);
    // No fit gives 0 x 0, which spraySides reports as no spray possible.
    spraySides_ = fit ? std::pair{std::int64_t{fit->fitted.width}, std::int64_t{fit->fitted.height}}
                      : std::pair<std::int64_t, std::int64_t>{0, 0};
}

FadingSprayModel::Line FadingSprayModel::line(Side side) const {
    const Picture& shown = picture(side);
    // Checked in this order: no path, then read but unreadable, then the file name, which also
    // shows while the reading is pending.
    if (shown.path.empty())
        return {false, config::languageText(texts_, config::lang::kFadeNone)};
    if (shown.read && !shown.readable)
        return {false, config::languageText(texts_, config::lang::kFadeNotRead, {shown.problem})};
    return {true, std::string(platform::afterLastSeparator(shown.path))};
}

std::vector<std::pair<FadingSprayModel::Side, std::string>>
FadingSprayModel::dropped(const std::vector<std::string>& paths, bool onFarRow) {
    if (paths.empty())
        return {};
    // Files beyond the second are ignored.
    if (paths.size() >= 2)
        return {{Side::Near, paths[0]}, {Side::Far, paths[1]}};
    return {{onFarRow ? Side::Far : Side::Near, paths[0]}};
}

} // namespace tavrix::app

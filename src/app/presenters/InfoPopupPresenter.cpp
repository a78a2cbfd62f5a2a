/*
 * Works out the information popup's texts for one picture. The constructor fixes the New Size
 * choices from the chosen limit, pictureRead stores the header and file size, and chooseFrameSize
 * records a pick. Both of those end in showSizes, which rebuilds the side and size lines. The
 * presenter holds its own copy of the settings, so a pick changes only what this popup measures.
 */
#include "app/presenters/InfoPopupPresenter.h"

#include "app/presenters/AnimationSize.h"
#include "config/LanguageTexts.h"
#include "sizing/AnimationFit.h"

#include <algorithm>

namespace tavrix::app {

namespace {

// The choices of which one frame fits the limit: a larger frame could never be built under it.
std::vector<sizing::NewSizeChoice> sizesThatFit(std::int64_t limit) {
    std::vector<sizing::NewSizeChoice> fitting;
    // Each choice is measured as a one-frame square animation, and the list keeps the order of
    // kNewSizeChoices.
    for (const sizing::NewSizeChoice& choice : sizing::kNewSizeChoices) {
        if (sizing::animationBytes(choice.edge, choice.edge, 1) <= limit)
            fitting.push_back(choice);
    }
    return fitting;
}

} // namespace

InfoPopupPresenter::InfoPopupPresenter(const config::IniFile& texts,
                                       const AnimationSettings& settings, PopupAnimation animation)
    : texts_(texts), settings_(settings), animation_(animation) {
    state_.newSizeShown = settings_.animationMode;
    state_.newSizes = sizesThatFit(chosenLimit(settings_));
    state_.chosenFrameSize = settings_.chosenFrameSize;
}

void InfoPopupPresenter::pictureRead(const picture::FrameInspection& picture,
                                     const platform::Result<std::int64_t>& fileBytes) {
    picture_ = picture;
    fileBytes_ = fileBytes;
    state_.format = sizing::formatText(picture.format, texts_);
    state_.filled = true;
    showSizes();
}

void InfoPopupPresenter::chooseFrameSize(int edge) {
    // From here on the side lines show the picked size instead of the picture's own sides and
    // built sides.
    sizeChosenHere_ = true;
    settings_.chosenFrameSize = edge;
    state_.chosenFrameSize = edge;
    // Before the picture is read only the two side lines have something to say.
    if (!state_.filled)
        state_.width = state_.height = sizing::chosenSizeLine(edge);
    showSizes();
}

void InfoPopupPresenter::showSizes() {
    // Before the picture is read there is nothing to size; chooseFrameSize has already set the
    // side lines.
    if (!state_.filled)
        return;
    if (!picture_.loaded) {
        // A picture that failed to load shows empty lines and no red size.
        state_.width = state_.height = state_.size = {};
        state_.sizeOverLimit = false;
        return;
    }
    // A picture above the picture limit cannot be built at any size.
    const sizing::PictureSides sides = picture_.tooLarge
                                           ? sizing::PictureSides{}
                                           : sizing::PictureSides{picture_.width, picture_.height};
    // When the popup shows the first entry, that picture's sides stand in for the list's first
    // frame, including the zero sides of a too-large picture.
    const sizing::PictureSides first = animation_.firstEntry ? sides : animation_.firstFrame;
    // In animation mode the whole list is measured; otherwise only this picture, as Create builds
    // it under the chosen limit.
    spray_ = settings_.animationMode
                 ? animationSize(settings_, animation_.entries, first)
                 : sizing::builtSize({.picture = sides, .limit = chosenLimit(settings_)});
    if (sizeChosenHere_) {
        state_.width = state_.height = sizing::chosenSizeLine(settings_.chosenFrameSize);
    } else {
        state_.width = sizing::dimensionLine(picture_.width, spray_.sides.width, texts_);
        state_.height = sizing::dimensionLine(picture_.height, spray_.sides.height, texts_);
    }
    // The file size is given in whole KB, rounded down: 2417000 bytes give 2360. A negative size
    // counts as 0 and a failed read shows "?".
    const std::string fileKb =
        fileBytes_.ok() ? std::to_string(std::max<std::int64_t>(fileBytes_.value(), 0) / 1024)
                        : "?";
    state_.size =
        config::languageText(texts_, config::lang::kSizeLine,
                             {fileKb, std::to_string(sizing::wholeKilobytes(spray_.bytes))});
    state_.sizeOverLimit = spray_.overLimit();
}

} // namespace tavrix::app

#pragma once

#include "app/presenters/AnimationSettings.h"
#include "config/IniFile.h"
#include "picture/FrameInspection.h"
#include "platform/Result.h"
#include "sizing/FrameInfo.h"
#include "sizing/SpraySize.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavrix::app {

// What the information popup shows; the texts are in the player's language.
struct InfoPopupState {
    std::string format;
    std::string width; // "4032 px (512 px)": the picture's side and the side it is built at
    std::string height;
    std::string size;           // "2360 KB (171 KB)": the file and the spray as it will be built
    bool sizeOverLimit = false; // the size line is red
    bool newSizeShown = false;  // the "New Size:" box, its caption and the fit button
    std::vector<sizing::NewSizeChoice> newSizes; // the box's choices, in order
    int chosenFrameSize = 0;
    bool filled = false; // the picture has been read

    bool operator==(const InfoPopupState&) const = default;
};

// The animation the popup speaks of in animation mode: the frame list's entries and its first
// frame's sides.
struct PopupAnimation {
    int entries = 0;
    sizing::PictureSides firstFrame;
    // The popup shows the first entry: its own sides, once read, are the animation's.
    bool firstEntry = false;
};

// Decides what the popup shows of one frame: in single mode the spray of that picture, fitted to
// the chosen limit as Create builds it; in animation mode the animation Create would build, with
// the sizes of which one frame fits the chosen limit offered in the "New Size:" box. A pick there
// replaces both side lines and updates the size line.
class InfoPopupPresenter {
public:
    InfoPopupPresenter(const config::IniFile& texts, const AnimationSettings& settings,
                       PopupAnimation animation);

    // The picture has been read.
    void pictureRead(const picture::FrameInspection& picture,
                     const platform::Result<std::int64_t>& fileBytes);
    // A size was picked in the "New Size:" box.
    void chooseFrameSize(int edge);

    const InfoPopupState& state() const { return state_; }
    // The spray the size line speaks of; nothing built before the picture is read.
    const sizing::SpraySize& spray() const { return spray_; }

private:
    void showSizes();

    const config::IniFile& texts_;
    AnimationSettings settings_;
    PopupAnimation animation_;
    picture::FrameInspection picture_;
    platform::Result<std::int64_t> fileBytes_ = std::int64_t{0};
    bool sizeChosenHere_ = false;
    sizing::SpraySize spray_;
    InfoPopupState state_;
};

} // namespace tavrix::app

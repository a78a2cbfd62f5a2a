#pragma once

#include "config/IniFile.h"
#include "picture/FrameInspection.h"
#include "spray/FadeChoice.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tavrix::app {

// The fading spray window's decisions: the near and the far picture, each chosen or dropped and
// then read; the level where the far one takes over; the spray's sides, those of the near
// picture fitted to the game's limit as the build fits it; and whether OK works.
class FadingSprayModel {
public:
    enum class Side { Near, Far };

    // What a picture's line shows: its file name (as the file system's bytes, which the window
    // shows as best it can), or a text in the player's language.
    struct Line {
        bool isName = false;
        std::string text;
    };

    // `texts` outlives the model; `limit` is the game's.
    FadingSprayModel(const config::IniFile& texts, std::int64_t limit)
        : texts_(texts), limit_(limit) {}

    // A picture was chosen for `side`: its reading starts now.
    void setPicture(Side side, std::string path);
    // The reading of `side`'s picture came back.
    void pictureRead(Side side, const picture::FrameInspection& read);
    // 1 to 4.
    void setLevel(int level) { level_ = level; }

    const std::string& path(Side side) const { return picture(side).path; }
    Line line(Side side) const;
    bool readable(Side side) const { return picture(side).readable; }
    int level() const { return level_; }
    spray::FadeChoice fade() const { return {far_.path, level_}; }
    // Both pictures are read and can be made into a spray.
    bool ready() const { return near_.readable && far_.readable; }
    // 0 x 0 until the near picture is read, or when no spray can be made of it.
    std::pair<std::int64_t, std::int64_t> spraySides() const { return spraySides_; }

    // Where dropped files go: two or more are near and far in their order; one goes to the row
    // it was dropped on.
    static std::vector<std::pair<Side, std::string>> dropped(const std::vector<std::string>& paths,
                                                             bool onFarRow);

private:
    struct Picture {
        std::string path;
        bool read = false;
        bool readable = false;
        std::string problem;
    };

    Picture& picture(Side side) { return side == Side::Near ? near_ : far_; }
    const Picture& picture(Side side) const { return side == Side::Near ? near_ : far_; }

    const config::IniFile& texts_;
    std::int64_t limit_;
    Picture near_;
    Picture far_;
    int level_ = spray::kDefaultFadeLevel;
    std::pair<std::int64_t, std::int64_t> spraySides_{0, 0};
};

} // namespace tavrix::app

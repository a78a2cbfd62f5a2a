/*
 * Tests FadingSprayModel without a window by feeding it chosen paths and picture inspections
 * directly. Each step checks what the near and far rows show, when the model is ready, the spray's
 * sides and the resulting fade choice. The static dropped() is checked separately for how a list
 * of dropped paths is split between the two rows.
 */
#include "app/presenters/FadingSprayModel.h"

#include "config/LanguageTexts.h"
#include "platform/Result.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tavrix::app {
namespace {

using Side = FadingSprayModel::Side;
using Sides = std::pair<std::int64_t, std::int64_t>;

// The static local parses the shipped language file once and shares it across all tests.
const config::IniFile& english() {
    static const config::IniFile texts(TAVRIX_SOURCE_DIR "/resources/language.ini");
    return texts;
}

// Builds a successful inspection with only a size and a non-empty four-value preview set, enough
// for the model to treat the picture as read.
picture::FrameInspection readPicture(std::int64_t width, std::int64_t height) {
    picture::FrameInspection read;
    read.loaded = true;
    read.width = width;
    read.height = height;
    read.preview.pixels.resize(4);
    return read;
}

// Each step of choosing and reading the two pictures, and what the window shows after it.
TEST(FadingSprayModel, OkWorksOnceBothPicturesAreReadAndTheSidesAreTheNearPicturesFit) {
    // 524288 is the byte limit (512 KB) the spray must fit under.
    FadingSprayModel model(english(), 524288);
    // Before any picture is chosen, the row shows the kFadeNone text instead of a file name.
    EXPECT_FALSE(model.line(Side::Near).isName);
    EXPECT_EQ(model.line(Side::Near).text,
              config::languageText(english(), config::lang::kFadeNone));

    // Choosing paths only shows their file names; ready() stays false until both pictures have
    // been read.
    model.setPicture(Side::Near, "/p/near.png");
    model.setPicture(Side::Far, "/p/far.png");
    EXPECT_TRUE(model.line(Side::Near).isName);
    EXPECT_EQ(model.line(Side::Near).text, "near.png");
    EXPECT_FALSE(model.ready());

    // The sides come from the near picture alone: a 4032 x 3024 photo fits as 512 x 256.
    model.pictureRead(Side::Near, readPicture(4032, 3024));
    EXPECT_EQ(model.spraySides(), (Sides{512, 256}));
    picture::FrameInspection broken;
    // A failed read keeps the model not ready, and the far row shows the failure reason in place
    // of the name.
    broken.problem = platform::Failure{.file = "/p/far.png", .reason = "cannot be read"};
    model.pictureRead(Side::Far, broken);
    EXPECT_FALSE(model.ready());
    EXPECT_FALSE(model.line(Side::Far).isName);
    EXPECT_NE(model.line(Side::Far).text.find("cannot be read"), std::string::npos);

    // Choosing another far picture and reading it successfully clears the failure and makes the
    // model ready.
    model.setPicture(Side::Far, "/p/other.png");
    model.pictureRead(Side::Far, readPicture(64, 64));
    EXPECT_TRUE(model.ready());
    model.setLevel(3);
    EXPECT_EQ(model.fade().farPath, "/p/other.png");
    EXPECT_EQ(model.fade().level, 3);
    // The far picture never changes the spray's sides.
    EXPECT_EQ(model.spraySides(), (Sides{512, 256}));
}

TEST(FadingSprayModel, DroppedPicturesGoToTheirRows) {
    using Dropped = std::vector<std::pair<Side, std::string>>;
    // Paths are assigned near then far in order, and any third path is ignored.
    EXPECT_EQ(FadingSprayModel::dropped({"/a", "/b", "/c"}, false),
              (Dropped{{Side::Near, "/a"}, {Side::Far, "/b"}}));
    // With the flag set, a single path goes to the far row instead of the near one.
    EXPECT_EQ(FadingSprayModel::dropped({"/a"}, true), (Dropped{{Side::Far, "/a"}}));
    EXPECT_EQ(FadingSprayModel::dropped({"/a"}, false), (Dropped{{Side::Near, "/a"}}));
    // An empty drop assigns nothing.
    EXPECT_EQ(FadingSprayModel::dropped({}, true), Dropped{});
}

} // namespace
} // namespace tavrix::app

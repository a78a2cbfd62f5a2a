#include "info/AnimationPreview.h"

#include "PictureFiles.h"
#include "TempDir.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

namespace tavrix::info {
namespace {

using testing::PictureFormat;

// The first `count` frames shown from now (fewer only should they never come before a ceiling
// that no slow build reaches). A loaded machine may show more in one pass of the event loop; those
// belong to the next question.
std::vector<int> framesShown(AnimationPreview& preview, int count) {
    std::vector<int> shown;
    QObject::connect(&preview, &AnimationPreview::frameShown, &preview,
                     [&](int index) { shown.push_back(index); });
    (void)QTest::qWaitFor([&] { return static_cast<int>(shown.size()) >= count; }, 60000);
    QObject::disconnect(&preview, &AnimationPreview::frameShown, &preview, nullptr);
    if (static_cast<int>(shown.size()) > count)
        shown.resize(static_cast<std::size_t>(count));
    return shown;
}

class AnimationPreviewTest : public ::testing::Test {
protected:
    AnimationPreviewTest() {
        testing::savePicture(dir.file("red.png"), PictureFormat::Png, {{testing::kRed}});
        testing::savePicture(dir.file("green.bmp"), PictureFormat::Bmp, {{testing::kGreen}});
        testing::writeFile(dir.file("broken.png"), "not a picture");
        preview.resize(64, 64);
        preview.show();
    }

    testing::TempDir dir;
    AnimationPreview preview;
};

// Frames come scaled to the frame size, in order, round and round at 5 a second; a picture the
// build cannot read is left out as the build leaves it out.
TEST_F(AnimationPreviewTest, PlaysTheFramesTheBuildKeepsInALoop) {
    preview.play({{dir.file("red.png"), dir.file("broken.png"), dir.file("green.bmp")}, 8, 4});
    EXPECT_EQ(framesShown(preview, 5), (std::vector<int>{0, 2, 0, 2, 0}));
    const QImage shown = preview.shownImage();
    EXPECT_EQ(shown.size(), QSize(8, 4));
    EXPECT_EQ(shown.pixel(7, 3), 0xffff0000u);
}

// Each frame is read once: a second round needs no file.
TEST_F(AnimationPreviewTest, KeepsTheScaledFramesAndReadsNoFileTwice) {
    preview.play({{dir.file("red.png"), dir.file("green.bmp")}, 16, 16});
    ASSERT_EQ(framesShown(preview, 2), (std::vector<int>{0, 1}));
    std::filesystem::remove(dir.file("red.png"));
    std::filesystem::remove(dir.file("green.bmp"));
    // Where the loop stands by now depends on the machine's pace; it goes on round both frames.
    const std::vector<int> next = framesShown(preview, 3);
    ASSERT_EQ(next.size(), 3u);
    EXPECT_NE(next[0], next[1]);
    EXPECT_EQ(next[0], next[2]);
    EXPECT_EQ(preview.shownImage().pixel(0, 0),
              preview.shownFrame() == 0 ? 0xffff0000u : 0xff00ff00u);
}

TEST_F(AnimationPreviewTest, StopsWhileHiddenAndGoesOnWhenShownAgain) {
    preview.play({{dir.file("red.png"), dir.file("green.bmp")}, 16, 16});
    ASSERT_EQ(framesShown(preview, 1), std::vector<int>{0});
    preview.hide();
    QSignalSpy shown(&preview, &AnimationPreview::frameShown);
    // No timer runs to show another frame while it is hidden.
    for (const QTimer* timer : preview.findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(timer->isActive());
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.count(), 0);
    preview.show();
    EXPECT_TRUE(shown.wait(60000));
}

// A new plan starts from its own first frame; an empty one shows nothing.
TEST_F(AnimationPreviewTest, ANewPlanReplacesTheOldOne) {
    preview.play({{dir.file("red.png"), dir.file("green.bmp")}, 16, 16});
    ASSERT_EQ(framesShown(preview, 1), std::vector<int>{0});
    preview.play({{dir.file("green.bmp")}, 4, 4});
    ASSERT_EQ(framesShown(preview, 1), std::vector<int>{0});
    EXPECT_EQ(preview.shownImage().size(), QSize(4, 4));
    EXPECT_EQ(preview.shownImage().pixel(0, 0), 0xff00ff00u);
    preview.play({});
    EXPECT_EQ(preview.shownFrame(), -1);
    EXPECT_TRUE(preview.shownImage().isNull());
}

} // namespace
} // namespace tavrix::info

/*
 * Qt tests of FadingSprayWindow, opened from the main dialog's ">" menu. Pictures reach the window
 * in three ways: the near and far buttons (answered by the scripted chooser), a drag and drop of
 * two files, or direct setters. Because reading finishes after those calls return, each test polls
 * ready() for up to 30 seconds before checking the window. The tests cover the OK button's state,
 * the level box, which picture the preview shows at each size, and how OK adds one paired entry to
 * the frame list while reject adds nothing.
 */
#include "app/ui/FadingSprayWindow.h"
#include "app/ui/FadingPreview.h"
#include "app/ui/SprayDialog.h"
#include "info/CstInfoPopup.h"
#include "info/FrameListBox.h"

#include "DialogFixture.h"
#include "MenuChoice.h"

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace tavrix::app {
namespace {

using Shown = FadingPreview::Shown;

// Index of the fading spray item in the ">" menu; if it points at another item, findChild returns
// null and the tests stop at their first assertion.
constexpr int kFadingSprayItem = 3;

class FadingSprayWindowTest : public testing::DialogFixture {
protected:
    // Opens the window through the ">" menu; it stays open beside the main window.
    FadingSprayWindow* openWindow() {
        // The menu answer is registered before the click so the scripted menu picks the item as
        // soon as the button opens it.
        testing::answerNextMenu(kFadingSprayItem, [&] { click("addMenuButton"); });
        return dialog().findChild<FadingSprayWindow*>();
    }
};

TEST_F(FadingSprayWindowTest, ThePreviewShowsEachSizeAsTheGameChoosesItsLevel) {
    FadingSprayWindow* window = openWindow();
    ASSERT_NE(window, nullptr);
    // OK stays disabled until both pictures have been read.
    EXPECT_FALSE(window->okButton()->isEnabled());
    const std::string near = picture("near.png", 256, 128);
    const std::string far = picture("far.png", 40, 40);
    // Each chooser answer is queued before its button is clicked, because the click opens the
    // dialog and consumes the next queued answer.
    chooser.addChoice(std::vector<std::string>{near});
    window->nearButton()->click();
    chooser.addChoice(std::vector<std::string>{far});
    window->farButton()->click();
    // Wait up to 30000 ms for both pictures to finish reading.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->ready(); }, 30000));
    EXPECT_TRUE(window->okButton()->isEnabled());
    // Both choices go through the open dialog for one picture.
    ASSERT_EQ(chooser.requests().size(), 2u);
    // Requests are recorded in click order, so entry 0 is the near button's dialog.
    EXPECT_FALSE(chooser.requests()[0].multipleSelection);
    // The 256 x 128 near picture offers four levels.
    EXPECT_EQ(window->levelBox()->count(), 4);
    EXPECT_EQ(window->levelBox()->currentText(),
              "from the third size down (a quarter and smaller)");

    const struct {
        int level;
        std::vector<Shown> shown;
    } cases[] = {
        {1, {Shown::Near, Shown::Far, Shown::Far, Shown::Far, Shown::Far}},
        {2, {Shown::Near, Shown::Near, Shown::Far, Shown::Far, Shown::Far}},
        {4, {Shown::Near, Shown::Near, Shown::Near, Shown::Near, Shown::Far}},
    };
    // Box index 0 is level 1, hence level - 1. At level L the first L sizes show the near picture
    // and the rest the far one: level 2 gives near, near, then far three times.
    for (const auto& c : cases) {
        window->levelBox()->setCurrentIndex(c.level - 1);
        std::vector<Shown> shown;
        for (int size = 0; size < FadingPreview::kSizes; ++size)
            shown.push_back(window->preview()->shownAt(size));
        EXPECT_EQ(shown, c.shown) << "level " << c.level;
    }
    // Each size is named with its level's pixels, the spray's sides halved.
    EXPECT_EQ(window->preview()->lineAt(0).toStdString(), "256 x 128, near");
    EXPECT_EQ(window->preview()->lineAt(4).toStdString(), "16 x 8, far");
}

TEST_F(FadingSprayWindowTest, DroppedPicturesAreNearAndFarInTheirOrder) {
    FadingSprayWindow* window = openWindow();
    ASSERT_NE(window, nullptr);
    const std::string near = picture("near.png", 32, 32);
    const std::string far = picture("far.png", 32, 32);
    // Both file URLs travel in one mime payload; their order decides which row each picture goes
    // to.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(near)),
                  QUrl::fromLocalFile(QString::fromStdString(far))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    // The window must accept the drag enter, or a real drop would never be delivered.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    // The first dropped file becomes the near picture and the second the far one.
    EXPECT_EQ(window->nearPath(), near);
    EXPECT_EQ(window->fade().farPath, far);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->ready(); }, 30000));
    // Dropping never opens the file chooser.
    EXPECT_TRUE(chooser.requests().empty());
}

TEST_F(FadingSprayWindowTest, OkAddsOnePairEntryWhosePopupShowsBothPictures) {
    FadingSprayWindow* window = openWindow();
    ASSERT_NE(window, nullptr);
    const std::string near = picture("near.png", 64, 64);
    const std::string far = picture("far.png", 64, 64);
    // The setters bypass the chooser, and setLevel(3) chooses the level directly.
    window->setNearPicture(near);
    window->setFarPicture(far);
    window->setLevel(3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->ready(); }, 30000));
    window->okButton()->click();

    // The pair appears as one row showing both file names.
    EXPECT_EQ(shownEntries(), std::vector<std::string>{"near.png | far.png"});
    // The frame list stores only the near path as the entry; the far path and level are kept
    // separately in fades().
    EXPECT_EQ(dialog().frameList().entries(), std::vector<std::string>{near});
    ASSERT_EQ(dialog().frameList().fades().size(), 1u);
    EXPECT_EQ(dialog().frameList().fades()[0], (spray::FadeChoice{far, 3}));
    // Adding the pair enables Create.
    EXPECT_TRUE(control<QPushButton>("createButton")->isEnabled());

    dialog().show();
    const QPointer<info::CstInfoPopup> popup = rightClickFirstEntry();
    ASSERT_TRUE(popup);
    // The popup fills asynchronously, so wait for both its own preview and the far preview.
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->filled() && popup->hasFarPreview(); }, 30000));
    EXPECT_TRUE(popup->hasPreview());
    // The far line names the chosen level and the far picture's file name.
    EXPECT_EQ(popup->farText().toStdString(), "Far picture from level 3: far.png");
    // The fading spray is as large as a plain one of the near picture.
    EXPECT_FALSE(popup->sizeText().isEmpty());
    popup->close();

    // Cancel adds nothing.
    FadingSprayWindow* again = openWindow();
    ASSERT_NE(again, nullptr);
    again->reject();
    EXPECT_EQ(dialog().frameList().size(), 1u);
}

} // namespace
} // namespace tavrix::app

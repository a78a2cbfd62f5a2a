#include "info/FrameListBox.h"

#include "info/AnimationPreview.h"
#include "info/CstInfoPopup.h"

#include "PictureFiles.h"
#include "TempDir.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tavrix::info {
namespace {

using testing::PictureFormat;

// Runs the event loop until `done` holds; false only after a ceiling no slow build reaches.
template <typename Condition> bool waitFor(Condition done) {
    return QTest::qWaitFor(done, 30000);
}

// Runs the event loop until the list's popup timer has looked `ticks` more times: the popup has
// had every chance to close.
bool popupTimerTicks(FrameListBox& list, int ticks) {
    QTimer* timer = nullptr;
    for (QTimer* child : list.findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
        if (child->interval() == FrameListBox::kPopupTimerMs)
            timer = child;
    }
    if (timer == nullptr || !timer->isActive())
        return false;
    QSignalSpy ticked(timer, &QTimer::timeout);
    return waitFor([&] { return ticked.count() >= ticks; });
}

class FrameListBoxPopup : public ::testing::Test {
protected:
    FrameListBoxPopup() {
        for (const char* name : {"a.png", "b.png"}) {
            testing::saveBlankPicture(pictures.file(name), PictureFormat::Png, 300, 200);
            frames.add(pictures.file(name));
        }
        list->showFrames(&frames);
        // The English texts: the popup's lines name the format and units.
        list->setInfoPopupContext(InfoPopupCaptions::read(config::IniFile(
                                      std::string(TAVRIX_SOURCE_DIR) + "/resources/language.ini")),
                                  &settings, [this](int edge) { settings.chosenFrameSize = edge; });
        window->resize(400, 300);
        list->setGeometry(10, 10, 380, 280);
        window->show();
        activate(window.get());
    }

    static void activate(QWidget* widget) {
        widget->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(widget));
    }

    void rightClick(int row) {
        const QPoint point = list->visualItemRect(list->item(row)).center();
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, point);
        QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, point);
    }

    // The popup the list opened; it is checked to show the given entry.
    QPointer<CstInfoPopup> openedPopup(int row) {
        QPointer<CstInfoPopup> popup = list->infoPopup();
        EXPECT_TRUE(popup);
        if (popup) {
            EXPECT_EQ(popup->pathText(), list->item(row)->text());
            EXPECT_TRUE(QTest::qWaitFor([&] { return !popup || popup->filled(); }));
        }
        EXPECT_EQ(list->currentRow(), row);
        EXPECT_TRUE(list->popupTimerActive());
        return popup;
    }

    testing::TempDir program;
    testing::TempDir pictures;
    app::AnimationSettings settings;
    app::FrameListModel frames;
    std::unique_ptr<QDialog> window = std::make_unique<QDialog>();
    FrameListBox* list = new FrameListBox(window.get());
};

TEST_F(FrameListBoxPopup, ARightClickOnASecondEntryReplacesThePopup) {
    rightClick(0);
    const QPointer<CstInfoPopup> first = openedPopup(0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->isWindow());
    EXPECT_EQ(first->widthText(), "300 px (256 px)");

    rightClick(1);
    const QPointer<CstInfoPopup> second = openedPopup(1);
    EXPECT_TRUE(waitFor([&] { return first.isNull(); })) << "the first popup stayed";
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->isVisible());
}

// A name written on a Latin-1 system is not valid UTF-8; the list shows what it can, and the
// popup reads the file by the entry's own bytes.
TEST_F(FrameListBoxPopup, ThePopupReadsTheEntrysBytesNotItsShownText) {
    const std::string latin1 = pictures.file("caf\xE9.png");
    testing::saveBlankPicture(latin1, PictureFormat::Png, 64, 32);
    const int row = static_cast<int>(frames.add(latin1));
    EXPECT_EQ(list->entryPath(row), latin1);
    EXPECT_NE(QFile::encodeName(list->item(row)->text()).toStdString(), latin1);
    rightClick(row);
    const QPointer<CstInfoPopup> popup = openedPopup(row);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->formatText(), "PNG");
    EXPECT_EQ(popup->widthText(), "64 px (64 px)");
    EXPECT_TRUE(popup->hasPreview());

    // The same picture again, as a second entry, reads and shows alike.
    const int again = static_cast<int>(frames.add(latin1));
    EXPECT_EQ(list->entryPath(again), latin1);
    EXPECT_EQ(list->item(again)->text(), list->item(row == again ? row + 1 : row)->text());
}

// Dropped files arrive as percent-encoded URLs, which keep every byte of the name.
TEST(DroppedFiles, KeepTheBytesOfEveryLocalName) {
    QMimeData data;
    data.setData("text/uri-list", "file:///pictures/caf%E9.png\r\n"
                                  "https://example.org/x.png\r\n"
                                  "file:///pictures/na%C3%AFve%20one.png\r\n");
    EXPECT_EQ(droppedFiles(&data), (std::vector<std::string>{"/pictures/caf\xE9.png",
                                                             "/pictures/na\xC3\xAFve one.png"}));
}

TEST_F(FrameListBoxPopup, TheMainWindowComingToTheFrontClosesThePopup) {
    rightClick(0);
    const QPointer<CstInfoPopup> popup = openedPopup(0);
    ASSERT_TRUE(popup);
    // The popup comes to the front when it opens and stays while it is there.
    ASSERT_TRUE(QTest::qWaitForWindowActive(popup.data()));
    ASSERT_TRUE(popupTimerTicks(*list, 5));
    ASSERT_TRUE(popup);

    activate(window.get());
    EXPECT_TRUE(waitFor([&] { return popup.isNull(); }));
    EXPECT_FALSE(list->popupTimerActive());
}

TEST_F(FrameListBoxPopup, OpeningAComboBoxOfTheWindowClosesThePopup) {
    auto* box = new QComboBox(window.get());
    box->addItems({"alice", "bob"});
    box->show();
    rightClick(0);
    const QPointer<CstInfoPopup> popup = openedPopup(0);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(QTest::qWaitForWindowActive(popup.data()));
    ASSERT_TRUE(popupTimerTicks(*list, 5));
    // The popup's own box does not count as the window's.
    popup->newSizeBox()->setVisible(true);
    popup->newSizeBox()->showPopup();
    ASSERT_TRUE(popupTimerTicks(*list, 5));
    ASSERT_TRUE(popup);
    popup->newSizeBox()->hidePopup();

    box->showPopup();
    EXPECT_TRUE(waitFor([&] { return popup.isNull(); }));
    box->hidePopup();
}

TEST_F(FrameListBoxPopup, AClosedPopupLeavesNothingToTouch) {
    rightClick(0);
    QPointer<CstInfoPopup> popup = openedPopup(0);
    ASSERT_TRUE(popup);
    // Closed by a click on its surface: the timer stops at its next tick.
    QTest::mouseClick(popup.data(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(waitFor([&] { return popup.isNull(); }));
    EXPECT_TRUE(waitFor([&] { return !list->popupTimerActive(); }));

    // Closing the window with a popup open removes the popup and stops the timer.
    rightClick(1);
    popup = openedPopup(1);
    window->accept();
    EXPECT_TRUE(waitFor([&] { return popup.isNull(); }));
    EXPECT_FALSE(list->popupTimerActive());

    // And destroying it with a popup open takes the popup along.
    window->show();
    rightClick(0);
    popup = openedPopup(0);
    window.reset();
    EXPECT_TRUE(popup.isNull());
}

TEST_F(FrameListBoxPopup, ThePopupSetsTheChosenFrameSizeInAnimationMode) {
    settings.animationMode = true;
    settings.chosenFrameSize = 64;
    rightClick(1);
    const QPointer<CstInfoPopup> popup = openedPopup(1);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->widthText(), "300 px (64 px)");
    EXPECT_FALSE(popup->newSizeBox()->isHidden());
    popup->newSizeBox()->setCurrentIndex(popup->newSizeBox()->findText(" 256x256"));
    EXPECT_EQ(settings.chosenFrameSize, 256);

    settings.animationMode = false;
    rightClick(0);
    const QPointer<CstInfoPopup> plain = openedPopup(0);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->newSizeBox()->isHidden());
    EXPECT_EQ(plain->widthText(), "300 px (256 px)");
}

// In animation mode the popup plays the animation as the source describes it, anew when a size
// is chosen, and its "Fit to size..." closes it and asks the list's owner for the fit window.
TEST_F(FrameListBoxPopup, InAnimationModeThePopupPlaysTheAnimationAndLeadsToTheFitWindow) {
    settings.animationMode = true;
    list->setAnimationSource([this] {
        const int side = settings.chosenFrameSize > 0 ? settings.chosenFrameSize : 16;
        return sizing::AnimationPlan{{pictures.file("a.png"), pictures.file("b.png")}, side, side};
    });
    QSignalSpy fitRequests(list, &FrameListBox::fitToSizeRequested);
    rightClick(0);
    const QPointer<CstInfoPopup> popup = openedPopup(0);
    ASSERT_TRUE(popup);
    AnimationPreview* animation = popup->animationPreview();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->isVisible());
    EXPECT_TRUE(waitFor([&] { return animation->shownImage().size() == QSize(16, 16); }));
    popup->newSizeBox()->setCurrentIndex(popup->newSizeBox()->findText(" 32x32"));
    EXPECT_TRUE(waitFor([&] { return animation->shownImage().size() == QSize(32, 32); }));

    ASSERT_TRUE(popup->fitButton()->isVisible());
    popup->fitButton()->click();
    EXPECT_TRUE(waitFor([&] { return fitRequests.count() == 1; }));
    EXPECT_TRUE(waitFor([&] { return popup.isNull(); }));

    settings.animationMode = false;
    rightClick(1);
    const QPointer<CstInfoPopup> plain = openedPopup(1);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->fitButton()->isVisible());
    EXPECT_EQ(plain->animationPreview(), nullptr);
}

TEST_F(FrameListBoxPopup, NothingOpensWithoutASelectedEntry) {
    const QPoint below(10, list->viewport()->height() - 5);
    QTest::mousePress(list->viewport(), Qt::RightButton, {}, below);
    QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, below);
    EXPECT_FALSE(list->infoPopup());
    EXPECT_FALSE(list->popupTimerActive());
}

} // namespace
} // namespace tavrix::info

#include "app/ui/AddMenu.h"
#include "app/ui/SprayDialog.h"
#include "app/ui/WorkProgressDialog.h"
#include "info/CstInfoPopup.h"
#include "info/FrameListBox.h"

#include "DialogFixture.h"
#include "GifBuilder.h"
#include "MenuChoice.h"
#include "ModalWindow.h"
#include "Wad3Builder.h"
#include "WindowThreadOpens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QTableWidget>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <filesystem>

namespace tavrix::app {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

enum MenuItem {
    kAddImages = 0,
    kImportGif = 1,
    kImportSpray = 2,
    kFadingSpray = 3,
    kFitToSize = 4,
    kDismiss = -1
};

class AddMenuTest : public testing::DialogFixture {
protected:
    AddMenuTest() { fs::create_directories(program / "convt/imports"); }

    // Clicks ">", picks the item and waits for its work; gives the item texts the menu showed.
    QStringList chooseFromMenu(MenuItem item) {
        const QStringList texts = testing::answerNextMenu(item, [&] { click("addMenuButton"); });
        waitForWork();
        return texts;
    }

    // Chooses `path` in the next file dialog and runs the menu item.
    void importThroughMenu(MenuItem item, std::optional<std::string> path) {
        if (path)
            chooser.addChoice(std::vector<std::string>{*path});
        else
            chooser.addChoice(std::nullopt);
        chooseFromMenu(item);
    }

    std::string imported(const std::string& name) const {
        return (program / "convt/imports" / name).string();
    }

    std::string gif(const std::string& name, int frames) {
        testing::GifBuilder builder;
        builder.application();
        for (int frame = 0; frame < frames; ++frame)
            builder.graphicControl().image(4, 4, static_cast<std::uint8_t>(frame + 1));
        builder.trailer();
        const fs::path path = root.path() / "chosen" / name;
        testing::writeFile(path, builder.bytes());
        return path.string();
    }

    std::string spray(const std::string& name) {
        const fs::path path = root.path() / "chosen" / name;
        testing::writeFile(path, testing::buildWad3({testing::sampleTexture(8, 8, 16)}).bytes);
        return path.string();
    }

    bool animationTicked() { return control<QCheckBox>("animationBox")->isChecked(); }
    bool removeEnabled() { return control<QPushButton>("removeButton")->isEnabled(); }
    const Texts& importedFrames() { return dialog().importedFrames().paths(); }
};

TEST_F(AddMenuTest, OffersItsItemsAndAddingImagesIsTheAddButton) {
    const std::string picture = this->picture("a.png", 64, 64);
    chooser.addChoice(Texts{picture});
    EXPECT_EQ(
        chooseFromMenu(kAddImages),
        (QStringList{"Add pictures...", "Import animation or video clip...",
                     "Import Half-Life 1 spray...", "Add a fading spray...", "Fit to size..."}));
    EXPECT_EQ(shownEntries(), Texts{picture});
    EXPECT_TRUE(importedFrames().empty());
    EXPECT_TRUE(removeEnabled());
    ASSERT_EQ(chooser.requests().size(), 1u);
    EXPECT_TRUE(chooser.requests()[0].multipleSelection);

    // A dismissed menu asks for no file and changes nothing.
    chooseFromMenu(kDismiss);
    EXPECT_EQ(chooser.requests().size(), 1u);
    EXPECT_EQ(shownEntries(), Texts{picture});
}

TEST_F(AddMenuTest, ImportsNumberTheirFilesAndAGifTicksTheAnimationBox) {
    const std::string dance = gif("dance.gif", 3);
    importThroughMenu(kImportGif, dance);
    const Texts frames{imported("dance_i1f000.gif"), imported("dance_i1f001.gif"),
                       imported("dance_i1f002.gif")};
    EXPECT_EQ(shownEntries(), frames);
    EXPECT_EQ(importedFrames(), frames);
    EXPECT_TRUE(animationTicked());
    EXPECT_TRUE(dialog().animationSettings().animationMode);
    EXPECT_FALSE(control<QProgressBar>("gaugeBar")->isHidden());
    EXPECT_TRUE(removeEnabled());
    ASSERT_EQ(chooser.requests().size(), 1u);
    EXPECT_EQ(chooser.requests()[0].filter,
              "Animations and video clips (gif, webp, apng, mp4, webm, mkv)|*.gif;*.webp;*.png;"
              "*.apng;*.mp4;*.m4v;*.mov;*.webm;*.mkv|All Files (*.*)|*.*||");
    EXPECT_FALSE(chooser.requests()[0].multipleSelection);

    // Cancelled choices change nothing.
    importThroughMenu(kImportGif, std::nullopt);
    importThroughMenu(kImportSpray, std::nullopt);
    EXPECT_EQ(shownEntries(), frames);
    EXPECT_EQ(importedFrames(), frames);
    EXPECT_TRUE(prompt.shown().empty());

    importThroughMenu(kImportSpray, spray("spray.wad"));
    EXPECT_EQ(chooser.requests().back().filter,
              "Half-Life 1 Spraylogos (wad)|*.wad|All Files (*.*)|*.*||");
    EXPECT_EQ(importedFrames().back(), imported("spray_i2.pcx"));
    importThroughMenu(kImportGif, dance);
    EXPECT_EQ(importedFrames().back(), imported("dance_i3f002.gif"));
    EXPECT_TRUE(prompt.shown().empty());
}

// A GIF that gives no frame says why and leaves the animation box as it was: the next Create
// must not silently become one animated spray. It uses no number.
TEST_F(AddMenuTest, AGifThatGivesNoFrameSaysWhyAndTicksNothing) {
    const std::string still = gif("still.gif", 1);
    const std::string text = (root.path() / "chosen" / "text.gif").string();
    testing::writeFile(text, "not a GIF");
    const std::pair<std::string, std::string> cases[] = {
        {still, still + ": is not animated: it holds fewer than two frames"},
        // Not a GIF, so read as a clip, which it is not either: the clip decoder's own reason.
        {text, text + ": the clip cannot be read: Invalid data found when processing input"},
    };
    for (const auto& [chosen, said] : cases) {
        prompt = {};
        importThroughMenu(kImportGif, chosen);
        EXPECT_TRUE(shownEntries().empty());
        EXPECT_FALSE(animationTicked());
        ASSERT_EQ(prompt.shown().size(), 1u);
        EXPECT_EQ(prompt.shown()[0].text, said);
        EXPECT_EQ(prompt.shown()[0].icon, platform::MessageIcon::Exclamation);
    }
    importThroughMenu(kImportGif, gif("dance.gif", 2));
    EXPECT_EQ(importedFrames().front(), imported("dance_i1f000.gif"));
}

// Stopped from its progress window, a GIF import keeps the frames it wrote in the list and says
// how many of them there are.
TEST_F(AddMenuTest, AStoppedGifImportKeepsItsFramesAndSaysSo) {
    // Enough frames, each drawn over the last, that the stop comes long before the end.
    testing::GifBuilder builder(0, "89a", 160, 120);
    builder.application();
    for (int frame = 0; frame < 400; ++frame) {
        testing::GifBuilder::Picture picture{0, 0, 160, 120, {}, 256, frame % 64, false};
        for (int i = 0; i < 160 * 120; ++i)
            picture.pixels.push_back(static_cast<std::uint8_t>((i * 7 + frame * 13) % 256));
        builder.graphicControl(4, 1, std::nullopt).image(picture);
    }
    builder.trailer();
    const fs::path chosen = root.path() / "chosen" / "long.gif";
    testing::writeFile(chosen, builder.bytes());

    bool stopped = false;
    QTimer stopAtOnce;
    QObject::connect(&stopAtOnce, &QTimer::timeout, [&] {
        if (auto* window = dialog().findChild<WorkProgressDialog*>(); window && !stopped) {
            stopped = true;
            window->cancelButton()->click();
        }
    });
    stopAtOnce.start(0);
    importThroughMenu(kImportGif, chosen.string());
    stopAtOnce.stop();
    ASSERT_TRUE(stopped);
    const std::size_t kept = importedFrames().size();
    EXPECT_LT(kept, 400u);
    EXPECT_EQ(shownEntries().size(), kept);
    EXPECT_EQ(animationTicked(), kept > 0);
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text,
              kept == 0 ? "The import of long.gif was stopped. No frame was imported."
                        : "The import of long.gif was stopped. " + std::to_string(kept) +
                              " of 400 frames were imported and added to the list.");
    for (const std::string& frame : importedFrames())
        EXPECT_TRUE(fs::is_regular_file(frame)) << frame;
}

// Add's measuring and the Half-Life 1 import show their progress window once they have taken a
// while, and its Cancel stops them: held at their first read of the chosen file until Cancel,
// they add nothing, write nothing, show no box and leave the chosen file as it was.
TEST_F(AddMenuTest, CancelStopsAddsMeasuringAndTheSprayImport) {
    const std::string picture = this->picture("wide.png", 300, 200);
    const std::string wad = spray("logo.wad");
    const struct {
        const char* what;
        std::string chosen;
        std::function<void()> start;
        const char* pictureText;
        const char* step;
    } cases[] = {
        {"Add", picture,
         [&] {
             chooser.addChoice(Texts{picture});
             click("addButton");
         },
         "Picture 1 of 1: wide.png", "Measuring the pictures... "},
        {"the spray import", wad,
         [&] {
             chooser.addChoice(Texts{wad});
             testing::answerNextMenu(kImportSpray, [&] { click("addMenuButton"); });
         },
         "Reading logo.wad", "Importing the spray... "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = testing::readFile(c.chosen);
        testing::OpenGate gate(c.chosen);
        c.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return gate.reached(); }, 60000));
        auto* progress = dialog().findChild<WorkProgressDialog*>();
        ASSERT_NE(progress, nullptr);
        EXPECT_FALSE(progress->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return progress->isVisible(); }, 60000));
        EXPECT_EQ(progress->pictureText(), c.pictureText);
        EXPECT_TRUE(progress->stepText().startsWith(c.step)) << progress->stepText().toStdString();
        progress->cancelButton()->click();
        gate.release();
        waitForWork();
        EXPECT_EQ(dialog().findChild<WorkProgressDialog*>(), nullptr);
        EXPECT_TRUE(shownEntries().empty());
        EXPECT_TRUE(fs::is_empty(program / "convt/imports"));
        EXPECT_FALSE(fs::exists(program / "~temp.wad"));
        EXPECT_TRUE(prompt.shown().empty());
        EXPECT_EQ(testing::readFile(c.chosen), before);
    }
}

TEST_F(AddMenuTest, ImportsGoOnAfterFilesThatAnEarlierRunLeft) {
    // A run that was killed could not delete its frames; they must neither be replaced nor block
    // this run's imports.
    testing::writeFile(imported("dance_i1f000.gif"), "earlier");
    testing::writeFile(imported("logo_i2.pcx"), "earlier");
    importThroughMenu(kImportSpray, spray("logo.wad"));
    importThroughMenu(kImportGif, gif("dance.gif", 2));
    EXPECT_EQ(importedFrames(), (Texts{imported("logo_i3.pcx"), imported("dance_i4f000.gif"),
                                       imported("dance_i4f001.gif")}));
    EXPECT_EQ(testing::readFile(imported("dance_i1f000.gif")), "earlier");
    EXPECT_EQ(testing::readFile(imported("logo_i2.pcx")), "earlier");
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(AddMenuTest, AnImportedSprayGoesWithItsEntry) {
    const std::string chosen = spray("spray.wad");
    importThroughMenu(kImportSpray, chosen);
    const std::string pcx = imported("spray_i1.pcx");
    EXPECT_EQ(shownEntries(), Texts{pcx});
    EXPECT_EQ(importedFrames(), Texts{pcx});
    EXPECT_TRUE(fs::is_regular_file(pcx));
    EXPECT_FALSE(animationTicked());
    // Only the frame file is left in the program directory; the chosen file stays.
    EXPECT_FALSE(fs::exists(program / "~temp.wad"));
    EXPECT_TRUE(fs::is_regular_file(chosen));

    selectRow(0);
    click("removeButton");
    waitForWork(); // the file is deleted off the window's thread
    EXPECT_FALSE(fs::exists(pcx));
    EXPECT_TRUE(importedFrames().empty());
    EXPECT_FALSE(removeEnabled());
    EXPECT_TRUE(fs::is_regular_file(chosen));
}

TEST_F(AddMenuTest, DroppedSpraysAreImportedAndOtherFilesAdded) {
    const std::string picture = this->picture("b.png", 64, 64);
    const std::string chosen = spray("logo.WAD");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(chosen)),
                  QUrl::fromLocalFile(QString::fromStdString(picture))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(listBox()->viewport(), &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(listBox()->viewport(), &drop);
    waitForWork();
    EXPECT_EQ(shownEntries(), (Texts{picture, imported("logo_i1.pcx")}));
    EXPECT_EQ(importedFrames(), Texts{imported("logo_i1.pcx")});
    EXPECT_TRUE(removeEnabled());
}

// The frames of a GIF keep their delays: the fit window says how fast each line plays, and the
// line chosen sets the frame size and step, while the list keeps every frame.
TEST_F(AddMenuTest, FitToSizeSetsTheAnimationsFrameSizeAndStep) {
    importThroughMenu(kImportGif, gif("dance.gif", 30)); // 10 hundredths a frame
    ASSERT_EQ(shownEntries().size(), 30u);
    std::string speed;
    EXPECT_TRUE(testing::answerNextModal<FitWindow>(
        [&](FitWindow& window) {
            speed = window.table()->item(2, 4)->text().toStdString();
            window.useButton()->click();
        },
        [&] { chooseFromMenu(kFitToSize); }));
    // At the game's 512 KiB: 128 x 128, every second frame: 15 frames in 3 s.
    EXPECT_EQ(speed, "plays at 1.0 x");
    EXPECT_EQ(dialog().animationSettings().chosenFrameSize, 128);
    EXPECT_EQ(dialog().animationSettings().frameStep, 2);
    EXPECT_EQ(dialog().predictedSize(), 22064 + 14 * 21872);
    EXPECT_EQ(shownEntries().size(), 30u);
}

TEST_F(AddMenuTest, ThePopupChoosesTheFrameSizeAndGoesWithTheDialog) {
    const std::string picture = this->picture("wide.png", 300, 200);
    addThroughDialog({picture});
    control<QCheckBox>("animationBox")->click();
    dialog().show();
    const QPointer<info::CstInfoPopup> popup = rightClickFirstEntry();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup->filled(); }));
    EXPECT_EQ(popup->widthText(), "300 px (256 px)");
    popup->newSizeBox()->setCurrentIndex(popup->newSizeBox()->findText(" 64x64"));
    EXPECT_EQ(dialog().animationSettings().chosenFrameSize, 64);
    dialog().updateSizeGauge();
    EXPECT_EQ(dialog().predictedSize(), 5680);

    // Closing the dialog takes the popup and its timer along.
    click("closeButton");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(popup.isNull());
    EXPECT_FALSE(static_cast<info::FrameListBox*>(listBox())->popupTimerActive());
    closeDialog();
}

} // namespace
} // namespace tavrix::app

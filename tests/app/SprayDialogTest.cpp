#include "app/ui/SprayDialog.h"
#include "app/ui/AboutDialog.h"
#include "app/ui/CFECFileDialog.h"
#include "app/ui/OpenDialogChooser.h"
#include "app/ui/ShownPath.h"
#include "app/ui/WorkProgressDialog.h"
#include "info/CstInfoPopup.h"

#include "DialogFixture.h"
#include "ModalWindow.h"
#include "OpenCounter.h"
#include "PictureMaking.h"
#include "WindowThreadOpens.h"
#include "info/FrameListBox.h"
#include "platform/FileReading.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace tavrix::app {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

class SprayDialogTest : public testing::DialogFixture {
protected:
    // The nine captions in the order the dialog sets them.
    Texts captions() {
        return {control<QLabel>("accountLabel")->text().toStdString(),
                control<QLabel>("gameLabel")->text().toStdString(),
                control<QGroupBox>("frameGroup")->title().toStdString(),
                control<QPushButton>("addButton")->text().toStdString(),
                control<QPushButton>("removeButton")->text().toStdString(),
                control<QPushButton>("createButton")->text().toStdString(),
                control<QPushButton>("infoButton")->text().toStdString(),
                control<QPushButton>("closeButton")->text().toStdString(),
                control<QCheckBox>("animationBox")->text().toStdString()};
    }

    bool enabled(const char* button) { return control<QPushButton>(button)->isEnabled(); }
    QProgressBar* gaugeBar() { return control<QProgressBar>("gaugeBar"); }
    bool markerShown() { return control<QLabel>("overLimitMarker")->isVisibleTo(&dialog()); }
    bool barShown() { return gaugeBar()->isVisibleTo(&dialog()); }
};

TEST_F(SprayDialogTest, StartsTitledCaptionedAndEmpty) {
    EXPECT_EQ(dialog().windowTitle(), "Tavrix v1.0  [STEAM: english]");
    EXPECT_EQ(captions(), (Texts{"Steam account:", "Game:", " Frames of the spray ", "Add...",
                                 "Remove", "Create", "About", "Close", "Create as animation"}));
    EXPECT_FALSE(enabled("createButton"));
    EXPECT_FALSE(enabled("removeButton"));
    EXPECT_FALSE(control<QCheckBox>("animationBox")->isChecked());
    EXPECT_FALSE(barShown());
    EXPECT_FALSE(markerShown());
    EXPECT_EQ(gaugeBar()->minimum(), 0);
    EXPECT_EQ(gaugeBar()->maximum(), 100);
    EXPECT_FALSE(dialog().animationSettings().animationMode);
    // Timer 1: the gauge four times a second.
    const auto timers = dialog().findChildren<QTimer*>();
    EXPECT_TRUE(std::any_of(timers.begin(), timers.end(), [](const QTimer* timer) {
        return timer->isActive() && timer->interval() == 250;
    }));
    EXPECT_TRUE(prompt.shown().empty());
}

TEST_F(SprayDialogTest, WithoutALanguageFileCaptionsAreEmptyAndTheDialogStillWorks) {
    fs::remove(program / "language.ini");
    EXPECT_EQ(captions(), Texts(9, ""));
    EXPECT_EQ(control<QPushButton>("moveUpButton")->text(), "^");
    EXPECT_EQ(control<QPushButton>("moveDownButton")->text(), "v");
    EXPECT_EQ(control<QPushButton>("addMenuButton")->text(), ">");

    addThroughDialog({picture("b.png", 64, 64), picture("a.png", 200, 100)});
    EXPECT_EQ(shownEntries().size(), 2u);
    EXPECT_EQ(prompt.texts(), Texts{""}); // the warning's box, with no text to show
    EXPECT_TRUE(enabled("createButton"));
}

TEST_F(SprayDialogTest, AddWarnsOnceAboutDifferingSizesAndSortsTheEntries) {
    const std::string b = picture("b.png", 64, 64);
    const std::string a = picture("a.png", 200, 100);
    addThroughDialog({b, a});

    EXPECT_EQ(shownEntries(), (Texts{a, b}));
    EXPECT_EQ(dialog().frameList().entries(), (Texts{a, b}));
    ASSERT_EQ(prompt.shown().size(), 1u);
    EXPECT_EQ(prompt.shown()[0].text, "The pictures you added have different sizes. All frames of "
                                      "an animated spray should have the same size.");
    EXPECT_EQ(prompt.shown()[0].caption, "tavrix");
    EXPECT_EQ(prompt.shown()[0].icon, platform::MessageIcon::Exclamation);
    EXPECT_TRUE(enabled("createButton"));
    EXPECT_TRUE(enabled("removeButton"));

    ASSERT_EQ(chooser.requests().size(), 1u);
    EXPECT_TRUE(chooser.requests()[0].multipleSelection);
    EXPECT_TRUE(chooser.requests()[0].filter.starts_with("All image files|*."));
    EXPECT_TRUE(chooser.requests()[0].filter.ends_with("||"));
}

// No spray can be made of a picture above the limit: Add leaves it out and says which and why,
// before the warning about differing sizes, which compares only what was added.
TEST_F(SprayDialogTest, AddLeavesOutPicturesAboveTheLimitAndNamesThem) {
    const std::string huge = picture("huge.png", 4, 4);
    testing::claimSize(huge, 20000, 20000);
    const std::string small = picture("small.png", 64, 64);
    const std::string wide = picture("wide.png", 200, 100);
    addThroughDialog({small, huge, wide});

    EXPECT_EQ(dialog().frameList().entries(), (Texts{small, wide}));
    ASSERT_EQ(prompt.shown().size(), 2u);
    EXPECT_EQ(prompt.shown()[0].text,
              "Some pictures have a size that cannot be made into a spray.\nNot added:\n" + huge +
                  ": the picture is 20000 x 20000 pixels, more than 16384 pixels a side or 128 "
                  "megapixels");
    EXPECT_EQ(prompt.shown()[0].caption, "tavrix");
    EXPECT_EQ(prompt.shown()[0].icon, platform::MessageIcon::Exclamation);
    EXPECT_TRUE(prompt.shown()[1].text.starts_with("The pictures you added have different sizes."));
}

// A name written on a Latin-1 system is not valid UTF-8: the list shows what it can, and Add,
// the moves and a drop keep the file system's bytes.
TEST_F(SprayDialogTest, ANameThatIsNotUtf8KeepsItsBytes) {
    const std::string latin1 = picture("caf\xE9.png", 32, 32);
    const std::string other = picture("b.png", 32, 32);
    addThroughDialog({latin1, other});
    EXPECT_EQ(dialog().frameList().entries(), (Texts{other, latin1}));
    selectRow(1);
    click("moveUpButton");
    EXPECT_EQ(dialog().frameList().entries(), (Texts{latin1, other}));
    auto* list = static_cast<info::FrameListBox*>(listBox());
    EXPECT_EQ(list->entryPath(0), latin1);
    EXPECT_EQ(list->entryPath(1), other);

    QMimeData data;
    data.setData("text/uri-list",
                 QByteArray::fromStdString(latin1).toPercentEncoding("/").prepend("file://"));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(listBox()->viewport(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(listBox()->viewport(), &drop);
    waitForWork();
    const Texts& entries = dialog().frameList().entries();
    EXPECT_EQ(std::count(entries.begin(), entries.end(), latin1), 2);
    EXPECT_TRUE(prompt.shown().empty());
}

// Qt's file dialog gives such a name with replacement characters; the file is found again by the
// text Qt shows for its folder's entries.
TEST(ShownPath, FindsTheBytesBehindTheTextQtShows) {
    const testing::TempDir dir;
    const std::string folder = dir.file("Bilder \xC4lter");
    const std::string file = folder + "/caf\xE9 1.png";
    testing::writeFile(file, "x");
    testing::writeFile(dir.file("plain.png"), "x");
    const QString shown = QFile::decodeName(QByteArray::fromStdString(file));
    ASSERT_NE(QFile::encodeName(shown).toStdString(), file); // Qt alone loses the bytes
    EXPECT_EQ(pathFromShownText(shown), file);
    EXPECT_EQ(pathFromShownText(QString::fromStdString(dir.file("plain.png"))),
              dir.file("plain.png"));
    // Two names Qt shows alike cannot be told apart; the text is kept as it is.
    testing::writeFile(folder + "/caf\xE8 1.png", "x");
    EXPECT_EQ(pathFromShownText(shown), QFile::encodeName(shown).toStdString());
}

TEST_F(SprayDialogTest, AddComparesOnlyPicturesOfTheSameChoiceAndCancelAddsNothing) {
    addThroughDialog({picture("big1.png", 128, 128), picture("big2.png", 128, 128)});
    addThroughDialog({picture("small.png", 64, 64)});
    chooser.addChoice(std::nullopt);
    click("addButton");
    EXPECT_EQ(shownEntries().size(), 3u);
    EXPECT_TRUE(prompt.shown().empty());
}

// Add measures its pictures on another thread with the controls held meanwhile; the button that
// had the focus has it again afterwards, as a keyboard user expects.
TEST_F(SprayDialogTest, AddKeepsTheFocusOnItsButton) {
    dialog().show();
    auto* add = control<QPushButton>("addButton");
    add->setFocus();
    addThroughDialog({picture("a.png", 16, 16)});
    EXPECT_FALSE(dialog().busy());
    EXPECT_EQ(dialog().focusWidget(), add);
}

TEST_F(SprayDialogTest, AChoiceOfSeveralHundredFilesIsAddedWhole) {
    Texts paths;
    for (int i = 0; i < 400; ++i)
        paths.push_back(root.file("many/a rather long picture name number " +
                                  std::to_string(1000 - i) + ".png"));
    addThroughDialog(paths); // files that cannot be read are added all the same
    std::sort(paths.begin(), paths.end());
    EXPECT_EQ(shownEntries(), paths);
    EXPECT_TRUE(prompt.shown().empty());
}

// Pictures dropped while Add measures are taken and wait their turn: one work at a time, and
// each tells its result in the order they came.
TEST_F(SprayDialogTest, ADropDuringAddWaitsItsTurn) {
    const std::string small = picture("small.png", 64, 64);
    const std::string wide = picture("wide.png", 200, 100);
    const std::string huge = picture("huge.png", 4, 4);
    testing::claimSize(huge, 20000, 20000);
    chooser.addChoice(Texts{small, wide});
    click("addButton");
    EXPECT_TRUE(dialog().busy());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(huge)),
                  QUrl::fromLocalFile(QString::fromStdString(small))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(listBox()->viewport(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(listBox()->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    waitForWork();

    EXPECT_EQ(dialog().frameList().entries(), (Texts{small, small, wide}));
    ASSERT_EQ(prompt.texts().size(), 2u);
    EXPECT_TRUE(prompt.texts()[0].starts_with("The pictures you added have different sizes."));
    EXPECT_TRUE(prompt.texts()[1].starts_with("Some pictures have a size that cannot be made"));
    EXPECT_TRUE(enabled("createButton"));
}

// While Add's open dialog is up the window waits for the choice: pictures dropped meanwhile are
// taken after it, and each work tells its result in that order.
TEST_F(SprayDialogTest, ADropWhileTheOpenDialogIsUpWaitsForTheChoice) {
    const std::string small = picture("small.png", 64, 64);
    const std::string wide = picture("wide.png", 200, 100);
    const std::string huge = picture("huge.png", 4, 4);
    testing::claimSize(huge, 20000, 20000);
    chooser.holdNext();
    chooser.addChoice(Texts{small, wide});
    click("addButton");
    ASSERT_TRUE(chooser.holding());
    EXPECT_TRUE(dialog().busy());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(huge))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(listBox()->viewport(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(listBox()->viewport(), &drop);
    QCoreApplication::processEvents(); // the drop is taken
    EXPECT_TRUE(dialog().busy());
    EXPECT_TRUE(prompt.shown().empty());

    chooser.closeHeld();
    waitForWork();
    EXPECT_EQ(dialog().frameList().entries(), (Texts{small, wide}));
    ASSERT_EQ(prompt.texts().size(), 2u);
    EXPECT_TRUE(prompt.texts()[0].starts_with("The pictures you added have different sizes."));
    EXPECT_TRUE(prompt.texts()[1].starts_with("Some pictures have a size that cannot be made"));
}

// Measuring that takes a while shows its progress window; most Adds end before it shows. (Its
// Cancel is tried with the spray import's in AddMenuTest.)
TEST_F(SprayDialogTest, AddShowsItsProgressAfterAMoment) {
    const WorkProgressDialog progress(WorkProgressDialog::Kind::Adding,
                                      dialog().session().languageReader(), &dialog());
    EXPECT_FALSE(progress.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return progress.isVisible(); }, 60000));
    EXPECT_TRUE(progress.stepText().startsWith("Measuring the pictures... "));
}

// Add, the gauge and the popup read every file on other threads: the window's thread opens
// none of the pictures, nor the program's own files; the language file's texts come from memory.
TEST_F(SprayDialogTest, TheWindowThreadOpensNoFileForAddTheGaugeOrThePopup) {
    const std::string a = picture("a.png", 300, 200);
    const std::string b = picture("b.png", 64, 64);
    dialog().show();
    control<QCheckBox>("animationBox")->click();
    // The language file was written just now: once the file clock has passed that, one look-up
    // reads it in a state its stamp tells apart from any later edit.
    testing::waitUntilFileClockPasses(program / "language.ini");
    EXPECT_NE(config::languageText(dialog().session().languageReader(), config::lang::kButtonAdd),
              "");
    const testing::WindowThreadOpens opens(root.str());

    addThroughDialog({a, b});
    settleGauge();
    dialog().updateSizeGauge();
    settleGauge();
    EXPECT_GT(dialog().predictedSize(), 0);

    const QPointer<info::CstInfoPopup> popup = rightClickFirstEntry();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup->filled(); }, 60000));
    EXPECT_EQ(popup->widthText(), "300 px (256 px)");
    EXPECT_EQ(opens.paths(), Texts{});
    popup->close();
    // The watch does see what this thread opens.
    EXPECT_TRUE(platform::readWholeFile(a).ok());
    EXPECT_EQ(opens.paths(), Texts{a});
}

TEST_F(SprayDialogTest, RemoveAndMovesWorkOnTheSelectionAndStopAtTheEnds) {
    addThroughDialog({"/p/c.png", "/p/a.png", "/p/e.png"});
    const Texts sorted{"/p/a.png", "/p/c.png", "/p/e.png"};

    // Without a selection nothing happens.
    for (const char* button : {"removeButton", "moveUpButton", "moveDownButton"})
        click(button);
    EXPECT_EQ(shownEntries(), sorted);
    selectRow(0);
    click("moveUpButton");
    selectRow(2);
    click("moveDownButton");
    EXPECT_EQ(shownEntries(), sorted);
    EXPECT_EQ(selectedRow(), 2);

    selectRow(0);
    click("moveDownButton"); // c a e
    EXPECT_EQ(selectedRow(), 1);
    EXPECT_EQ(shownEntries(), (Texts{"/p/c.png", "/p/a.png", "/p/e.png"}));
    addThroughDialog({"/p/b.png"}); // the box's sorted insertion, into an unsorted list
    EXPECT_EQ(shownEntries(), (Texts{"/p/c.png", "/p/a.png", "/p/b.png", "/p/e.png"}));
    EXPECT_EQ(dialog().frameList().entries(), shownEntries());

    selectRow(3);
    click("removeButton"); // the last: nothing is selected afterwards
    EXPECT_EQ(selectedRow(), -1);
    click("removeButton");
    EXPECT_EQ(shownEntries().size(), 3u);
    selectRow(0);
    click("removeButton");
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(shownEntries(), (Texts{"/p/a.png", "/p/b.png"}));
    click("removeButton");
    click("removeButton");
    EXPECT_TRUE(shownEntries().empty());
    EXPECT_FALSE(enabled("removeButton"));
    EXPECT_FALSE(enabled("createButton"));
}

TEST_F(SprayDialogTest, ImportedFramesGoWithTheirEntryAndWithTheDialogButHandAddedPicturesStay) {
    const std::string mine = picture("mine.png", 64, 64);
    const std::string first = picture("imports/dance_i1f000.png", 64, 64);
    const std::string second = picture("imports/dance_i1f001.png", 64, 64);
    addThroughDialog({mine});
    dialog().addImportedFrame(first);
    dialog().addImportedFrame(second);
    EXPECT_EQ(shownEntries(), (Texts{first, second, mine}));

    selectRow(0);
    click("removeButton");
    waitForWork();
    EXPECT_FALSE(fs::exists(first));
    selectRow(1);
    click("removeButton");
    waitForWork();
    EXPECT_TRUE(fs::exists(mine));

    closeDialog();
    EXPECT_FALSE(fs::exists(second));
    EXPECT_TRUE(fs::exists(mine));
    EXPECT_TRUE(prompt.shown().empty());
}

// A read-only frame file is asked about when its entry is removed and when the window is closed,
// without the window waiting in a box: kept at No, gone at Yes, and the window closes once the
// question is answered.
TEST_F(SprayDialogTest, AReadOnlyImportedFrameIsAskedAboutOnRemoveAndOnClose) {
    const std::string first = picture("imports/dance_i1f000.png", 16, 16);
    const std::string second = picture("imports/dance_i1f001.png", 16, 16);
    for (const std::string& frame : {first, second})
        fs::permissions(frame, fs::perms::owner_write, fs::perm_options::remove);
    dialog().addImportedFrame(first);
    dialog().addImportedFrame(second);
    dialog().showControls();
    dialog().show();

    prompt.addAnswer(platform::Answer::No);
    selectRow(0);
    click("removeButton");
    waitForWork();
    EXPECT_TRUE(fs::exists(first));
    ASSERT_EQ(prompt.questionCount(), 1);
    EXPECT_EQ(prompt.texts().back().rfind("dance_i1f000.png", 0), 0u) << prompt.texts().back();

    prompt.addAnswer(platform::Answer::Yes);
    click("closeButton");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog().isVisible(); }));
    EXPECT_EQ(prompt.questionCount(), 2);
    EXPECT_FALSE(fs::exists(second));
    EXPECT_TRUE(dialog().importedFrames().paths().empty());
    closeDialog();
    EXPECT_TRUE(fs::exists(first));
}

TEST_F(SprayDialogTest, TheGaugePredictsShowsTheMarkerAndReadsTheFirstPictureOnce) {
    dialog().updateSizeGauge();
    EXPECT_EQ(dialog().predictedSize(), 0); // empty list: no spray

    auto* animation = control<QCheckBox>("animationBox");
    animation->click();
    EXPECT_TRUE(dialog().animationSettings().animationMode);
    EXPECT_TRUE(barShown());
    // Measured against the limit chosen: here that of older games, 120 KB.
    FitWindowModel olderGames(dialog().session().languageReader(),
                              dialog().presenter().fitRequest(false, {}));
    olderGames.chooseLimit(kOlderGamesItem);
    dialog().presenter().fitWindowClosed(olderGames, FitEnding::Cancelled, -1);

    Texts frames;
    for (int i = 0; i < 6; ++i)
        frames.push_back(picture("frame" + std::to_string(i) + ".png", 128, 128));
    addThroughDialog({frames.begin(), frames.begin() + 5});
    // Measured on another thread: the window does not wait for the file.
    dialog().updateSizeGauge();
    EXPECT_TRUE(dialog().gaugeMeasuring());
    settleGauge();
    EXPECT_EQ(dialog().predictedSize(), 22064 + 4 * 21872);
    EXPECT_EQ(gaugeBar()->value(), 89);
    EXPECT_FALSE(markerShown());

    // The gauge read the first picture when it became first; it reads it again only once it
    // changes.
    testing::OpenCounter firstReads(frames[0]);
    addThroughDialog({frames[5]});
    settleGauge();
    EXPECT_EQ(gaugeBar()->value(), 100);
    EXPECT_TRUE(markerShown());
    for (int i = 0; i < 20; ++i) {
        dialog().updateSizeGauge();
        settleGauge();
    }
    EXPECT_EQ(firstReads.opens(), 0);
    picture("frame0.png", 64, 64);
    const int written = firstReads.opens();
    for (int i = 0; i < 20; ++i) {
        dialog().updateSizeGauge();
        settleGauge();
    }
    EXPECT_EQ(firstReads.opens(), written + 1);
    EXPECT_EQ(dialog().predictedSize(), 5680 + 5 * 5488);

    dialog().presenter().chooseFrameSize(64);
    dialog().updateSizeGauge();
    EXPECT_EQ(dialog().predictedSize(), 5680 + 5 * 5488);
    EXPECT_FALSE(markerShown());
    EXPECT_EQ(dialog().animationSettings().chosenFrameSize, 64);

    dialog().presenter().chooseFrameSize(256);
    animation->click(); // unticked: bar and marker go, the chosen size is forgotten
    EXPECT_FALSE(barShown());
    EXPECT_FALSE(markerShown());
    EXPECT_EQ(dialog().animationSettings().chosenFrameSize, 0);
    EXPECT_FALSE(dialog().animationSettings().animationMode);
}

TEST_F(SprayDialogTest, EnterEscapeTheCloseButtonAndTheCloseBoxEndTheDialog) {
    struct Case {
        const char* name;
        std::function<void(SprayDialog&)> end;
    };
    const Case cases[] = {
        {"Enter in the list",
         [](SprayDialog& d) {
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QApplication::sendEvent(d.findChild<QListWidget*>("frameList"), &enter);
         }},
        {"Enter on the keypad",
         [](SprayDialog& d) {
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
             QApplication::sendEvent(&d, &enter);
         }},
        {"Escape",
         [](SprayDialog& d) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&d, &escape);
         }},
        {"Close", [](SprayDialog& d) { d.findChild<QPushButton*>("closeButton")->click(); }},
        {"close box", [](SprayDialog& d) { d.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool ended = false;
        QTimer::singleShot(0, &dialog(), [&] {
            c.end(dialog());
            ended = true;
        });
        dialog().exec();
        EXPECT_TRUE(ended);
        EXPECT_FALSE(dialog().isVisible());
    }
}

// Runs `open`, waits for the About box that it opens, closes it and gives its title, or nothing
// when no About box opened.
std::optional<QString> aboutBoxOpenedBy(const std::function<void()>& open) {
    open();
    AboutDialog* about = nullptr;
    if (!QTest::qWaitFor([&] {
            about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
            return about != nullptr;
        }))
        return std::nullopt;
    const QString title = about->windowTitle();
    if (const char* folder = std::getenv("TAVRIX_SCREENSHOT_DIR"))
        about->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/about.png"));
    about->close();
    return title;
}

TEST_F(SprayDialogTest, InfoAndTheBackgroundMenuOpenTheAboutBox) {
    dialog().show();
    EXPECT_EQ(aboutBoxOpenedBy([&] { click("infoButton"); }), "Info über Tavrix");

    std::optional<QString> fromMenu;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions()[0]->text(), "&About Tavrix...");
        QAction* item = menu->actions()[0];
        menu->close();
        fromMenu = aboutBoxOpenedBy([&] { item->trigger(); });
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            dialog().mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&dialog(), &event);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fromMenu.has_value(); }));
    EXPECT_EQ(fromMenu, "Info über Tavrix");

    // Not on the frame list, whose right button opens the picture's popup.
    bool menuOnList = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuOnList = true;
            popup->close();
        }
    });
    QContextMenuEvent onList(QContextMenuEvent::Mouse, QPoint(5, 5),
                             listBox()->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(listBox()->viewport(), &onList);
    QApplication::processEvents();
    EXPECT_FALSE(menuOnList);
}

TEST_F(SprayDialogTest, FilesDroppedOnTheListAreAddedAsAddAddsThem) {
    const std::string b = picture("b.png", 64, 64);
    const std::string a = picture("a.png", 200, 100);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(b)),
                  QUrl(QStringLiteral("https://example.org/x.png")),
                  QUrl::fromLocalFile(QString::fromStdString(a))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(listBox()->viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(listBox()->viewport(), &drop);
    // Taken once the drop has ended.
    EXPECT_TRUE(shownEntries().empty());
    waitForWork();
    EXPECT_EQ(shownEntries(), (Texts{a, b}));
    EXPECT_EQ(prompt.shown().size(), 1u); // the differing sizes, as with Add
    EXPECT_TRUE(enabled("createButton"));
}

TEST_F(SprayDialogTest, NoTwoControlsOverlapAndAllLieInsideTheWindow) {
    // Everything shown: the bar with the animation box ticked, the marker over the limit.
    control<QCheckBox>("animationBox")->click();
    dialog().presenter().chooseFrameSize(512); // two frames: over 512 KiB
    addThroughDialog({"/p/a.png", "/p/b.png"});
    dialog().show();
    ASSERT_TRUE(markerShown());

    QList<QWidget*> controls;
    for (QWidget* child : dialog().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && !child->isWindow())
            controls << child;
    }
    ASSERT_EQ(controls.size(), 17);
    const QRect window = dialog().rect();
    const QWidget* group = control<QGroupBox>("frameGroup");
    for (int i = 0; i < controls.size(); ++i) {
        const QRect a = controls[i]->geometry();
        EXPECT_TRUE(window.contains(a)) << controls[i]->objectName().toStdString();
        for (int j = i + 1; j < controls.size(); ++j) {
            const QRect b = controls[j]->geometry();
            // The group box only frames: the controls inside it are drawn over it.
            if (controls[i] == group || controls[j] == group) {
                const QRect inner = controls[i] == group ? b : a;
                EXPECT_TRUE(!group->geometry().intersects(inner) ||
                            group->geometry().contains(inner))
                    << controls[controls[i] == group ? j : i]->objectName().toStdString();
                continue;
            }
            EXPECT_FALSE(a.intersects(b)) << controls[i]->objectName().toStdString() << " and "
                                          << controls[j]->objectName().toStdString();
        }
    }
    const QImage shot = dialog().grab().toImage();
    EXPECT_EQ(shot.size(), dialog().size() * shot.devicePixelRatio());
    if (const char* folder = std::getenv("TAVRIX_SCREENSHOT_DIR"))
        shot.save(QString::fromLocal8Bit(folder) + QStringLiteral("/spray-dialog.png"));
}

// The open dialog starts in the pictures folder (the home folder without one), then wherever
// files were chosen last, for Add and the imports alike; nothing of it is written anywhere.
TEST(OpenDialogChooser, OpensWhereFilesWereLastChosen) {
    const testing::TempDir home;
    const testing::ScopedEnv homeVariable("HOME", home.str());
    const testing::ScopedEnv userDirs("XDG_CONFIG_HOME", home.file(".config"));
    OpenDialogChooser chooser;
    EXPECT_EQ(chooser.startFolder(), home.str());
    fs::create_directories(home.path() / "Pictures");
    EXPECT_EQ(chooser.startFolder(), home.file("Pictures"));

    const std::string shot = home.file("shots/a.png");
    testing::writeFile(shot, "picture");
    const OpenFileRequest request{"All Files (*.*)|*.*||", true};
    // Opens the dialog, which is up when chooseFiles returns, and answers it.
    const auto openedIn = [&](const std::function<void(CFECFileDialog&)>& answer) {
        std::optional<std::optional<Texts>> chosen;
        chooser.chooseFiles(request, [&](std::optional<Texts> paths) { chosen = paths; });
        const QPointer<CFECFileDialog> dialog = chooser.openDialog();
        EXPECT_TRUE(dialog);
        if (!dialog)
            return std::pair{std::string(), std::optional<Texts>()};
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == dialog; }));
        EXPECT_FALSE(chosen.has_value());
        const std::string folder =
            QFile::encodeName(dialog->directory().absolutePath()).toStdString();
        answer(*dialog);
        EXPECT_TRUE(QTest::qWaitFor([&] { return chosen.has_value(); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull()); // deleted once closed
        return std::pair{folder, chosen.value_or(std::nullopt)};
    };
    const auto first = openedIn([&](CFECFileDialog& dialog) {
        dialog.selectFile(QString::fromStdString(shot));
        QMetaObject::invokeMethod(&dialog, "accept"); // what the Open button does
    });
    EXPECT_EQ(first.first, home.file("Pictures"));
    EXPECT_EQ(first.second, std::vector<std::string>{shot});
    const auto second = openedIn([](CFECFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(second.first, home.file("shots"));
    EXPECT_FALSE(second.second.has_value());
    EXPECT_EQ(chooser.startFolder(), home.file("shots")); // a cancelled choice changes nothing
}

TEST(CFECFileDialog, TurnsTheFilterIntoQtsChoicesWithTheFirstSelected) {
    CFECFileDialog dialog("All image files|*.png;*.gif|All Files (*.*)|*.*|PNG (png)|*.png||",
                          true);
    EXPECT_EQ(dialog.nameFilters(), (QStringList{"All image files (*.png *.gif)",
                                                 "All Files (*.*) (*)", "PNG (png) (*.png)"}));
    // Shown without the patterns, which the names already carry.
    EXPECT_EQ(dialog.selectedNameFilter(), "All image files");
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFiles);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontResolveSymlinks));
}

} // namespace
} // namespace tavrix::app

#include "app/core/Session.h"
#include "app/presenters/WindowPrompt.h"
#include "app/ui/SingleFitWindow.h"
#include "app/ui/SprayDialog.h"
#include "app/ui/WorkProgressDialog.h"

#include "DialogFixture.h"
#include "GifBuilder.h"
#include "MenuChoice.h"
#include "ModalWindow.h"
#include "SprayTree.h"

#include <QCheckBox>
#include <QChildEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>

namespace tavrix::app {
namespace {

// The done message of the test's game (Counter-Strike: Source) ends with how to turn sprays on.
const std::string kTurnOn =
    "\n\nTo see sprays in this game, type cl_spraydisable 0 in its console.\nChoose the spray in "
    "the game under Options, Multiplayer.\n\nA changed spray reaches a server after you type "
    "retry in the console.";

namespace fs = std::filesystem;

// The whole road as a player takes it: Tavrix started in its program directory, Steam's tree
// under HOME, pictures added and Create pressed; the sprays land in the game.
class CreateInDialogTest : public ::testing::Test {
protected:
    CreateInDialogTest()
        : home(makeFolder("home")), program(makeFolder("program")),
          homeVariable("HOME", home.string()) {
        testing::prepareProgramDirectory(program);
        testing::prepareSteamTree(home); // alice with Counter-Strike: Source
        const fs::path apps = home / ".local/share/Steam/steamapps";
        for (const char* game :
             {"bob/counter-strike source/cstrike", "bob/half-life 2 deathmatch/hl2mp"})
            fs::create_directories(apps / game);
    }

    fs::path makeFolder(const char* name) {
        fs::create_directories(root.path() / name);
        return fs::canonical(root.path() / name);
    }

    std::unique_ptr<SprayDialog> startDialog() { return startDialog(boxes); }
    std::unique_ptr<SprayDialog> startDialog(WindowPrompt& windowBoxes) {
        const testing::ScopedInstallation inProgram(program);
        return std::make_unique<SprayDialog>(*Session::start(prompt), windowBoxes, chooser);
    }

    std::string picture(const char* name, int width, int height) {
        const fs::path path = root.path() / "pictures" / name;
        testing::writePicture(path, width, height);
        return path.string();
    }

    static bool isSpray(const fs::path& vtf) {
        return fs::is_regular_file(vtf.parent_path() / (vtf.stem().string() + ".vmt")) &&
               !testing::textureInfo(vtf).empty();
    }

    testing::TempDir root;
    fs::path home;
    fs::path program;
    testing::ScopedEnv homeVariable;
    testing::ScriptedPrompt prompt;
    testing::AnsweringAtOnce boxes{prompt};
    testing::ScriptedFileChooser chooser;
};

// Clicks the button and waits for the work it starts.
void clickAndWait(SprayDialog& dialog, const char* button) {
    dialog.findChild<QPushButton*>(button)->click();
    testing::waitForWork(dialog);
}

std::vector<std::string> itemsOf(const QComboBox* box) {
    std::vector<std::string> items;
    for (int i = 0; i < box->count(); ++i)
        items.push_back(box->itemText(i).toStdString());
    return items;
}

TEST_F(CreateInDialogTest, TheBoxesShowTheAccountsAndTheGamesOfTheChosenAccount) {
    const auto dialog = startDialog();
    auto* accounts = dialog->findChild<QComboBox*>("accountBox");
    auto* games = dialog->findChild<QComboBox*>("gameBox");
    EXPECT_EQ(itemsOf(accounts), (std::vector<std::string>{"alice", "bob"}));
    EXPECT_EQ(itemsOf(games), std::vector<std::string>{"counter-strike source"});
    accounts->setCurrentIndex(1);
    EXPECT_EQ(itemsOf(games),
              (std::vector<std::string>{"counter-strike source", "half-life 2 deathmatch"}));
    EXPECT_EQ(games->currentIndex(), 0);
    EXPECT_EQ(dialog->session().selectedAccount(), "bob");

    // Create reads the game box's choice.
    games->setCurrentIndex(1);
    chooser.addChoice(std::vector<std::string>{picture("tag.png", 64, 64)});
    clickAndWait(*dialog, "addButton");
    clickAndWait(*dialog, "createButton");
    EXPECT_TRUE(isSpray(home / ".local/share/Steam/steamapps/bob/half-life 2 "
                               "deathmatch/hl2mp/materials/vgui/logos/tag.vtf"));
}

// Calls `seen` at every report the dialog's progress window shows. It connects when the window
// is made: the connection is posted then, ahead of the build's first report.
class ProgressWatch : public QObject {
public:
    ProgressWatch(SprayDialog& dialog, std::function<void(const WorkProgressDialog&)> seen)
        : seen_(std::move(seen)) {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            const QPointer<QObject> child = static_cast<QChildEvent*>(event)->child();
            QMetaObject::invokeMethod(
                this,
                [this, child] {
                    if (auto* window = qobject_cast<WorkProgressDialog*>(child.data()))
                        connect(window, &WorkProgressDialog::stageShown, this,
                                [this, window] { seen_(*window); });
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(const WorkProgressDialog&)> seen_;
};

TEST_F(CreateInDialogTest, EveryPictureBecomesASprayInTheChosenGame) {
    const auto dialog = startDialog();
    EXPECT_EQ(dialog->findChild<QComboBox*>("accountBox")->currentText(), "alice");
    EXPECT_EQ(dialog->findChild<QComboBox*>("gameBox")->currentText(), "counter-strike source");
    chooser.addChoice(
        std::vector<std::string>{picture("Tag.png", 64, 64), picture("smiley.png", 128, 128)});
    clickAndWait(*dialog, "addButton");
    prompt = testing::ScriptedPrompt(); // the differing sizes were warned about

    // The build runs on another thread while the window goes on: watch what the progress window
    // says at each report and that the controls wait meanwhile.
    std::vector<QString> pictures;
    bool compilingShown = false;
    bool inputHeld = true;
    ProgressWatch watch(*dialog, [&](const WorkProgressDialog& window) {
        const QString text = window.pictureText();
        if (pictures.empty() || pictures.back() != text)
            pictures.push_back(text);
        compilingShown = compilingShown || window.stepText().startsWith("Compiling the texture");
        for (const char* name : {"addButton", "createButton", "removeButton", "addMenuButton"})
            inputHeld = inputHeld && !dialog->findChild<QPushButton*>(name)->isEnabled();
        inputHeld = inputHeld && !dialog->findChild<QCheckBox*>("animationBox")->isEnabled();
    });
    clickAndWait(*dialog, "createButton");
    EXPECT_EQ(pictures,
              (std::vector<QString>{"Picture 1 of 2: smiley.png", "Picture 2 of 2: Tag.png"}));
    EXPECT_TRUE(compilingShown);
    EXPECT_TRUE(inputHeld);
    EXPECT_EQ(dialog->findChild<WorkProgressDialog*>(), nullptr);
    EXPECT_TRUE(dialog->findChild<QPushButton*>("createButton")->isEnabled());

    const fs::path logos = dialog->session().targetFolders().logoFolder;
    ASSERT_EQ(logos, home / ".local/share/Steam/steamapps/alice/counter-strike source/cstrike/"
                            "materials/vgui/logos");
    EXPECT_TRUE(isSpray(logos / "tag.vtf"));
    EXPECT_TRUE(isSpray(logos / "smiley.vtf"));
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{std::string("Sprays done.") + kTurnOn});
}

// Every way of stopping a build ends the compiler where it hangs, leaves the old spray of the
// picture in work as it was, cleans the work tree and says what was made; closing the main
// window closes it once that is said.
TEST_F(CreateInDialogTest, AStoppedBuildKeepsTheOldSprayAndSaysWhatWasMade) {
    const fs::path pidFile = root.path() / "compiler.pid";
    const fs::path firstDone = root.path() / "first-done";
    testing::useHangingSecondCompiler(program, pidFile, firstDone);
    const struct {
        const char* name;
        std::function<void(SprayDialog&, WorkProgressDialog&)> stop;
        bool closesWindow;
    } cases[] = {
        {"Cancel", [](SprayDialog&, WorkProgressDialog& w) { w.cancelButton()->click(); }, false},
        {"Escape",
         [](SprayDialog&, WorkProgressDialog& w) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&w, &escape);
         },
         false},
        {"its close box", [](SprayDialog&, WorkProgressDialog& w) { w.close(); }, false},
        {"closing the main window", [](SprayDialog& d, WorkProgressDialog&) { d.close(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(firstDone);
        fs::remove(pidFile);
        prompt = testing::ScriptedPrompt();
        const auto dialog = startDialog();
        dialog->show();
        const fs::path logos = dialog->session().targetFolders().logoFolder;
        fs::create_directories(logos);
        testing::writeFile(logos / "b.vtf", "old spray");
        testing::writeFile(logos / "b.vmt", "old material");
        fs::remove(logos / "a.vtf");
        chooser.addChoice(
            std::vector<std::string>{picture("a.png", 16, 16), picture("b.png", 16, 16)});
        clickAndWait(*dialog, "addButton");

        bool stopped = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* window = dialog->findChild<WorkProgressDialog*>();
            // The first case waits until the window's own clock has moved during the compile.
            const bool ready =
                &c != &cases[0] || (window != nullptr && window->stepText().endsWith("... 1 s"));
            if (window != nullptr && !stopped && fs::exists(pidFile) && ready) {
                stopped = true;
                c.stop(*dialog, *window);
            }
        });
        watch.start(0);
        clickAndWait(*dialog, "createButton");
        watch.stop();
        ASSERT_TRUE(stopped);

        const std::string compiler =
            "/proc/" + std::to_string(std::stoi(testing::readFile(pidFile)));
        EXPECT_FALSE(fs::exists(compiler)) << "the compiler still runs";
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{"The build was stopped.\n\nMade:\n" +
                                                           (logos / "a.vtf").string()});
        EXPECT_EQ(fs::file_size(logos / "a.vtf"), 100u);
        EXPECT_EQ(testing::readFile(logos / "b.vtf"), "old spray");
        EXPECT_EQ(testing::readFile(logos / "b.vmt"), "old material");
        EXPECT_EQ(testing::workTreeFiles(program), std::vector<std::string>{});
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog->isVisible(), !c.closesWindow);
    }
}

// Keeps the first box open, as a player who does not answer, and ends the application's event
// loop at once, as a quit that asks no window does; later boxes wait behind the open one.
class QuittingBoxes : public WindowPrompt {
public:
    void show(const platform::Message& message, std::function<void()> closed) override {
        open(message, [closed = std::move(closed)] {
            if (closed)
                closed();
        });
    }
    void ask(const platform::Message& question, Answered answered) override {
        open(question, [answered = std::move(answered)] { answered(platform::Answer::Cancel); });
    }
    void cancelAll() override {
        ++cancelled;
        for (const std::function<void()>& close : std::exchange(waiting, {}))
            close();
    }

    std::vector<std::string> texts;
    std::vector<std::function<void()>> waiting;
    int cancelled = 0;

private:
    void open(const platform::Message& box, std::function<void()> close) {
        texts.push_back(box.text);
        if (texts.size() == 1)
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        waiting.push_back(std::move(close));
    }
};

// The application quits while the build waits on its boxes: the box ends, the build is stopped
// (its compiler ended, its work tree cleaned) and the window goes without waiting on anything.
TEST_F(CreateInDialogTest, QuittingWhileTheBuildWaitsOnABoxStopsTheBuild) {
    const fs::path pidFile = root.path() / "compiler.pid";
    testing::useHangingCompiler(program, pidFile);
    QuittingBoxes quitting;
    auto dialog = startDialog(quitting);
    dialog->show();
    chooser.addChoice(std::vector<std::string>{root.file("a1.png"), root.file("a2.png"),
                                               picture("b.png", 16, 16)});
    clickAndWait(*dialog, "addButton");

    QTimer::singleShot(0, dialog.get(),
                       [&] { dialog->findChild<QPushButton*>("createButton")->click(); });
    // A ceiling, should the quit never come.
    QTimer ceiling;
    ceiling.setSingleShot(true);
    QObject::connect(&ceiling, &QTimer::timeout, [] {
        ADD_FAILURE() << "the application was not quit";
        QCoreApplication::quit();
    });
    ceiling.start(120000);
    QCoreApplication::exec();
    dialog.reset();

    // The build waited on its first box, which the going window closed; nothing came after.
    ASSERT_EQ(quitting.texts.size(), 1u);
    EXPECT_EQ(quitting.texts[0].rfind(root.file("a1.png") + ": ", 0), 0u) << quitting.texts[0];
    EXPECT_EQ(quitting.cancelled, 1);
    EXPECT_TRUE(quitting.waiting.empty());
    if (fs::exists(pidFile)) {
        const std::string compiler =
            "/proc/" + std::to_string(std::stoi(testing::readFile(pidFile)));
        EXPECT_FALSE(fs::exists(compiler)) << "the compiler still runs";
    }
    EXPECT_EQ(testing::workTreeFiles(program), std::vector<std::string>{});
}

// A name written on a Latin-1 system is added and built from its own bytes; the spray's name
// keeps only what the game can load.
TEST_F(CreateInDialogTest, APictureWhoseNameIsNotUtf8BecomesASpray) {
    const auto dialog = startDialog();
    chooser.addChoice(std::vector<std::string>{picture("caf\xE9.png", 64, 64)});
    clickAndWait(*dialog, "addButton");
    clickAndWait(*dialog, "createButton");
    EXPECT_TRUE(isSpray(dialog->session().targetFolders().logoFolder + "/caf.vtf"));
    EXPECT_EQ(prompt.texts(),
              std::vector<std::string>{"Sprays done.\n\nNames:\ncaf\xE9.png: caf" + kTurnOn});
}

TEST_F(CreateInDialogTest, TheTickedBoxMakesOneAnimatedSpray) {
    const auto dialog = startDialog();
    dialog->findChild<QCheckBox*>("animationBox")->click();
    chooser.addChoice(std::vector<std::string>{
        picture("wave1.png", 64, 64), picture("wave2.png", 64, 64), picture("wave3.png", 64, 64)});
    clickAndWait(*dialog, "addButton");
    clickAndWait(*dialog, "createButton");

    const fs::path logos = dialog->session().targetFolders().logoFolder;
    EXPECT_TRUE(isSpray(logos / "wave1_ani.vtf"));
    EXPECT_FALSE(fs::exists(logos / "wave2.vtf"));
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{std::string("Animation done.") + kTurnOn});
}

TEST_F(CreateInDialogTest, AFadingEntryIsOneSprayNamedAfterItsNearPictureOrFadesTheAnimation) {
    const std::string near = picture("near.png", 64, 64);
    const std::string far = picture("far.png", 64, 64);
    const std::string frame = picture("frame.png", 64, 64);
    for (const bool animated : {false, true}) {
        const auto dialog = startDialog();
        if (animated)
            dialog->findChild<QCheckBox*>("animationBox")->click();
        dialog->addFadingSpray(near, spray::FadeChoice{far, 2});
        chooser.addChoice(std::vector<std::string>{frame});
        clickAndWait(*dialog, "addButton");
        clickAndWait(*dialog, "createButton");
        const fs::path logos = dialog->session().targetFolders().logoFolder;
        const std::string info =
            testing::textureInfo(logos / (animated ? "frame_ani.vtf" : "near.vtf"));
        EXPECT_NE(info.find(animated ? "frames: 2\n" : "frames: 1\n"), std::string::npos) << info;
        EXPECT_EQ(fs::exists(logos / "far.vtf"), false);
        if (!animated) {
            EXPECT_TRUE(isSpray(logos / "frame.vtf")); // the plain entry beside it
        }
    }
}

// Single pictures whose sprays would be over the game's limit meet the fit window's page for
// them: cancelled, nothing is built; otherwise each is fitted unless ticked "As it is", and the
// pictures under the limit are built as they are.
TEST_F(CreateInDialogTest, SinglePicturesOverTheLimitAreFittedBeforeTheyAreBuilt) {
    const auto dialog = startDialog();
    chooser.addChoice(std::vector<std::string>{picture("big.png", 1024, 1024),
                                               picture("kept.png", 1024, 1024),
                                               picture("small.png", 64, 64)});
    clickAndWait(*dialog, "addButton");
    prompt = testing::ScriptedPrompt(); // the differing sizes were warned about
    const fs::path logos = dialog->session().targetFolders().logoFolder;

    EXPECT_TRUE(
        testing::answerNextModal<SingleFitWindow>([](SingleFitWindow& window) { window.reject(); },
                                                  [&] { clickAndWait(*dialog, "createButton"); }));
    EXPECT_FALSE(fs::exists(logos / "small.vtf"));

    std::vector<std::string> rows;
    EXPECT_TRUE(testing::answerNextModal<SingleFitWindow>(
        [&](SingleFitWindow& window) {
            for (int row = 0; row < window.table()->rowCount(); ++row)
                rows.push_back(window.table()->item(row, 0)->text().toStdString() + ": " +
                               window.table()->item(row, 1)->text().toStdString() + " / " +
                               window.asIsBox(row)->text().toStdString());
            window.asIsBox(1)->setChecked(true);
            window.createButton()->click();
        },
        [&] { clickAndWait(*dialog, "createButton"); }));
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "big.png: 512 x 512, 349744 bytes / 1024 x 1024, 1398320 bytes",
                        "kept.png: 512 x 512, 349744 bytes / 1024 x 1024, 1398320 bytes"}));
    EXPECT_NE(testing::textureInfo(logos / "big.vtf").find("width: 512\nheight: 512\n"),
              std::string::npos);
    EXPECT_EQ(fs::file_size(logos / "big.vtf"), 349744u);
    EXPECT_NE(testing::textureInfo(logos / "kept.vtf").find("width: 1024\n"), std::string::npos);
    EXPECT_NE(testing::textureInfo(logos / "small.vtf").find("width: 64\n"), std::string::npos);
    // The one kept as it is is over the limit: its warning names the game's limit.
    ASSERT_EQ(prompt.texts().size(), 2u);
    EXPECT_EQ(prompt.texts()[0], "The spray is too big.");
}

// An animation over the limit meets the fit window before anything is built: cancelled, nothing
// is; with the line offered first, the spray is exactly as the line says; the list stays whole.
TEST_F(CreateInDialogTest, AnAnimationOverTheLimitIsFittedBeforeItIsBuilt) {
    const auto dialog = startDialog();
    dialog->findChild<QCheckBox*>("animationBox")->click();
    std::vector<std::string> frames;
    for (int i = 0; i < 30; ++i)
        frames.push_back(picture(("wave" + std::to_string(100 + i) + ".png").c_str(), 200, 200));
    chooser.addChoice(frames);
    clickAndWait(*dialog, "addButton");
    const fs::path spray =
        fs::path(dialog->session().targetFolders().logoFolder) / "wave100_ani.vtf";

    EXPECT_TRUE(
        testing::answerNextModal<FitWindow>([](FitWindow& window) { window.reject(); },
                                            [&] { clickAndWait(*dialog, "createButton"); }));
    EXPECT_FALSE(fs::exists(spray));
    EXPECT_TRUE(prompt.texts().empty());

    std::optional<sizing::FitLine> offered;
    EXPECT_TRUE(testing::answerNextModal<FitWindow>(
        [&](FitWindow& window) {
            offered = window.selectedLine();
            window.useButton()->click();
        },
        [&] { clickAndWait(*dialog, "createButton"); }));
    ASSERT_EQ(offered, (sizing::FitLine{128, 2, 15, 192 + 15 * 21872})); // at the game's 512 KiB
    EXPECT_EQ(fs::file_size(spray), static_cast<std::uintmax_t>(offered->bytes));
    EXPECT_NE(testing::textureInfo(spray).find("frames: 15\n"), std::string::npos);
    EXPECT_EQ(dialog->frameList().size(), 30u);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{std::string("Animation done.") + kTurnOn});

    // Fitted now: the next Create builds without asking.
    EXPECT_FALSE(
        testing::answerNextModal<FitWindow>([](FitWindow& window) { window.reject(); },
                                            [&] { clickAndWait(*dialog, "createButton"); }));
}

// "Done" is said only when every picture became a spray; otherwise the last box names what was
// made and what was not.
TEST_F(CreateInDialogTest, AnUnfinishedBuildIsNotReportedAsDone) {
    const auto dialog = startDialog();
    const std::string missing = root.file("missing.png");
    chooser.addChoice(std::vector<std::string>{missing});
    clickAndWait(*dialog, "addButton");
    clickAndWait(*dialog, "createButton");
    ASSERT_EQ(prompt.shown().size(), 1u); // the picture's own warning says it all
    EXPECT_EQ(prompt.texts()[0].rfind(missing + ": ", 0), 0u) << prompt.texts()[0];

    chooser.addChoice(std::vector<std::string>{picture("good.png", 16, 16)});
    clickAndWait(*dialog, "addButton");
    prompt = testing::ScriptedPrompt();
    clickAndWait(*dialog, "createButton");
    const fs::path logos = dialog->session().targetFolders().logoFolder;
    ASSERT_EQ(prompt.shown().size(), 2u);
    const platform::Message& summary = prompt.shown()[1];
    EXPECT_EQ(summary.text, "Not every spray was made.\n\nMade:\n" + (logos / "good.vtf").string() +
                                "\n\nNot made:\n" + prompt.texts()[0]);
    EXPECT_EQ(summary.icon, platform::MessageIcon::Exclamation);
    EXPECT_TRUE(isSpray(logos / "good.vtf"));
}

TEST_F(CreateInDialogTest, AnAnimatedSprayFromAnImportedGifInstalls) {
    auto dialog = startDialog();
    testing::GifBuilder gif(4, "89a", 32, 32);
    gif.application();
    for (std::uint8_t colour = 1; colour <= 3; ++colour)
        gif.graphicControl().image(32, 32, colour);
    gif.trailer();
    const fs::path chosen = root.path() / "pictures" / "Dance.gif";
    testing::writeFile(chosen, gif.bytes());
    chooser.addChoice(std::vector<std::string>{chosen.string()});
    testing::answerNextMenu(1, [&] { dialog->findChild<QPushButton*>("addMenuButton")->click(); });
    testing::waitForWork(*dialog);
    ASSERT_EQ(dialog->frameList().size(), 3u);
    ASSERT_TRUE(dialog->findChild<QCheckBox*>("animationBox")->isChecked());
    clickAndWait(*dialog, "createButton");

    const fs::path logos = dialog->session().targetFolders().logoFolder;
    EXPECT_TRUE(isSpray(logos / "dance_i1f000_ani.vtf"));
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{std::string("Animation done.") + kTurnOn});
    // The frame files were the program's own: they go with the dialog.
    dialog.reset();
    EXPECT_TRUE(fs::is_empty(program / "convt/imports"));
    EXPECT_TRUE(fs::is_regular_file(chosen));
}

} // namespace
} // namespace tavrix::app

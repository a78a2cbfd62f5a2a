#include "app/ui/MessageBoxPrompt.h"
#include "app/presenters/WindowThreadPrompt.h"
#include "app/ui/QtWorkScheduler.h"
#include "config/IniFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tavrix::app {
namespace {

// The box the player sees now, once it is up.
QMessageBox* boxUp(const MessageBoxPrompt& boxes) {
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return boxes.openBox() != nullptr && boxes.openBox()->isVisible() &&
               QApplication::activeModalWidget() == boxes.openBox();
    }));
    return boxes.openBox();
}

// Real boxes, one at a time in the order asked, each opened without a loop of its own: the
// second comes once the first is closed by its button, with the language file's button names.
TEST(MessageBoxPrompt, ShowsOneBoxAtATimeInTheOrderAsked) {
    const config::IniFile german(TAVRIX_SOURCE_DIR "/resources/languages/german.ini");
    MessageBoxPrompt boxes;
    boxes.setLanguageReader(&german);
    std::vector<std::string> closed;
    std::optional<platform::Answer> answer;
    boxes.show({"first", "tavrix"}, [&] { closed.push_back("first"); });
    boxes.ask({"second?", "tavrix", platform::MessageIcon::Question},
              [&](platform::Answer given) { answer = given; });

    QMessageBox* first = boxUp(boxes);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "first");
    EXPECT_EQ(first->buttons().size(), 1);
    EXPECT_TRUE(closed.empty());
    QTest::mouseClick(first->button(QMessageBox::Ok), Qt::LeftButton);
    EXPECT_EQ(closed, std::vector<std::string>{"first"});

    QMessageBox* second = boxUp(boxes);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text(), "second?");
    EXPECT_EQ(second->icon(), QMessageBox::Question);
    EXPECT_EQ(second->button(QMessageBox::Yes)->text(), "Ja");
    EXPECT_EQ(second->button(QMessageBox::Cancel)->text(), "Abbrechen");
    EXPECT_FALSE(answer.has_value());
    QTest::mouseClick(second->button(QMessageBox::No), Qt::LeftButton);
    EXPECT_EQ(answer, platform::Answer::No);
    EXPECT_EQ(boxes.openBox(), nullptr);
}

// The window goes while work on another thread waits on a question that is up: the box closes,
// the work has Cancel and ends, the boxes waiting behind it are dropped and later ones of the
// work pass unshown.
TEST(WindowThreadPrompt, CancellingClosesTheOpenQuestionAndTheWorkEnds) {
    MessageBoxPrompt boxes;
    QtWorkScheduler window;
    WindowThreadPrompt prompt(boxes, window);
    bool windowsOwnClosed = false;
    std::atomic<bool> ended = false;
    platform::Answer answer = platform::Answer::Yes;
    std::thread work([&] {
        answer = prompt.ask({"replace it?", "tavrix"});
        prompt.show({"after the question", "tavrix"});
        ended = true;
    });
    QMessageBox* question = boxUp(boxes);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->text(), "replace it?");
    boxes.show({"the window's own", "tavrix"}, [&] { windowsOwnClosed = true; });
    const QPointer<QMessageBox> open = question;

    prompt.cancel();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.load(); }, 60000));
    work.join();
    EXPECT_EQ(answer, platform::Answer::Cancel);
    EXPECT_TRUE(windowsOwnClosed);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.openBox(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(open.isNull());
}

} // namespace
} // namespace tavrix::app

#include "app/presenters/WindowThreadPrompt.h"
#include "app/ui/MessageBoxPrompt.h"
#include "config/IniFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tavrix::app {
namespace {

// Notes each box with the thread it was shown on, closes it at once and answers questions with
// Yes.
class ThreadNotingBoxes : public WindowPrompt {
public:
    void show(const platform::Message& message, std::function<void()> closed) override {
        note(message);
        if (closed)
            closed();
    }
    void ask(const platform::Message& question, Answered answered) override {
        note(question);
        answered(platform::Answer::Yes);
    }
    void cancelAll() override { ++cancelled; }

    std::vector<std::string> texts;
    std::vector<QThread*> threads;
    int cancelled = 0;

private:
    void note(const platform::Message& message) {
        texts.push_back(message.text);
        threads.push_back(QThread::currentThread());
    }
};

// Boxes of work on another thread are shown on the window's thread, in the order the work shows
// them, and the work has the answer to its question before it goes on.
TEST(WindowThreadPrompt, ShowsTheBoxesOfOtherThreadsOnTheWindowsThreadInOrder) {
    ThreadNotingBoxes boxes;
    QObject window;
    WindowThreadPrompt prompt(boxes, &window);
    std::vector<std::string> afterAnswer;
    std::atomic<bool> ended = false;
    std::thread work([&] {
        prompt.show({"first", "tavrix"});
        const platform::Answer answer = prompt.ask({"replace it?", "tavrix"});
        afterAnswer.push_back(answer == platform::Answer::Yes ? "yes" : "not yes");
        prompt.show({"last", "tavrix"});
        ended = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.load(); }, 60000));
    work.join();
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"first", "replace it?", "last"}));
    EXPECT_EQ(boxes.threads, std::vector<QThread*>(3, QThread::currentThread()));
    EXPECT_EQ(afterAnswer, std::vector<std::string>{"yes"});

    // The window's own thread never waits: a message is passed on, a question is not asked.
    prompt.show({"direct", "tavrix"});
    EXPECT_EQ(prompt.ask({"direct question?", "tavrix"}), platform::Answer::Cancel);
    EXPECT_EQ(boxes.texts.back(), "direct");
}

// A window that goes away while work waits on a box it has not shown yet: the wait ends at once,
// a question with Cancel, and boxes asked for afterwards pass unshown.
TEST(WindowThreadPrompt, CancellingEndsTheWaitsOfOtherThreads) {
    ThreadNotingBoxes boxes;
    QObject window;
    WindowThreadPrompt prompt(boxes, &window);
    std::promise<platform::Answer> answered;
    std::thread work([&] { answered.set_value(prompt.ask({"replace it?", "tavrix"})); });
    // No event loop runs here: the question cannot be shown until the prompt is cancelled.
    std::future<platform::Answer> answer = answered.get_future();
    prompt.cancel();
    EXPECT_EQ(answer.get(), platform::Answer::Cancel);
    work.join();
    EXPECT_EQ(boxes.cancelled, 1);
    std::thread later([&] { prompt.show({"later", "tavrix"}); });
    later.join();
    QCoreApplication::processEvents();
    EXPECT_TRUE(boxes.texts.empty());
}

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
    QObject window;
    WindowThreadPrompt prompt(boxes, &window);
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

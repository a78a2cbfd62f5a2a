#include "app/ui/WindowThreadPrompt.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace tavrix::app {
namespace {

// Notes each box with the thread it was shown on, and answers questions with Yes.
class ThreadNotingPrompt : public platform::Prompt {
public:
    void show(const platform::Message& message) override { note(message); }
    platform::Answer ask(const platform::Message& question) override {
        note(question);
        return platform::Answer::Yes;
    }

    std::vector<std::string> texts;
    std::vector<QThread*> threads;

private:
    void note(const platform::Message& message) {
        texts.push_back(message.text);
        threads.push_back(QThread::currentThread());
    }
};

// Boxes of work on another thread are shown on the window's thread, in the order the work shows
// them, and the work has the answer to its question before it goes on.
TEST(WindowThreadPrompt, ShowsTheBoxesOfOtherThreadsOnTheWindowsThreadInOrder) {
    ThreadNotingPrompt inner;
    QObject window;
    WindowThreadPrompt prompt(inner, &window);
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
    EXPECT_EQ(inner.texts, (std::vector<std::string>{"first", "replace it?", "last"}));
    EXPECT_EQ(inner.threads, std::vector<QThread*>(3, QThread::currentThread()));
    EXPECT_EQ(afterAnswer, std::vector<std::string>{"yes"});

    // On the window's own thread it passes straight on, without an event loop.
    prompt.show({"direct", "tavrix"});
    EXPECT_EQ(inner.texts.back(), "direct");
}

// A window that goes away while work waits on a box it has not shown yet: the wait ends at once,
// a question with Cancel, and boxes asked for afterwards pass unshown.
TEST(WindowThreadPrompt, CancellingEndsTheWaitsOfOtherThreads) {
    ThreadNotingPrompt inner;
    QObject window;
    WindowThreadPrompt prompt(inner, &window);
    std::promise<platform::Answer> answered;
    std::thread work([&] { answered.set_value(prompt.ask({"replace it?", "tavrix"})); });
    // No event loop runs here: the question cannot be shown until the prompt is cancelled.
    std::future<platform::Answer> answer = answered.get_future();
    prompt.cancel();
    EXPECT_EQ(answer.get(), platform::Answer::Cancel);
    work.join();
    std::thread later([&] { prompt.show({"later", "tavrix"}); });
    later.join();
    QCoreApplication::processEvents();
    EXPECT_TRUE(inner.texts.empty());
}

} // namespace
} // namespace tavrix::app

#include "app/ui/WindowThreadPrompt.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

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
    QEventLoop loop;
    std::thread work([&] {
        prompt.show({"first", "tavrix"});
        const platform::Answer answer = prompt.ask({"replace it?", "tavrix"});
        afterAnswer.push_back(answer == platform::Answer::Yes ? "yes" : "not yes");
        prompt.show({"last", "tavrix"});
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    work.join();
    EXPECT_EQ(inner.texts, (std::vector<std::string>{"first", "replace it?", "last"}));
    EXPECT_EQ(inner.threads, std::vector<QThread*>(3, QThread::currentThread()));
    EXPECT_EQ(afterAnswer, std::vector<std::string>{"yes"});

    // On the window's own thread it passes straight on, without an event loop.
    prompt.show({"direct", "tavrix"});
    EXPECT_EQ(inner.texts.back(), "direct");
}

} // namespace
} // namespace tavrix::app

#include "app/presenters/WindowThreadPrompt.h"

#include "SteppedScheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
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
    std::vector<std::thread::id> threads;
    int cancelled = 0;

private:
    void note(const platform::Message& message) {
        texts.push_back(message.text);
        threads.push_back(std::this_thread::get_id());
    }
};

// Boxes of work on another thread are shown on the window's thread, in the order the work shows
// them, and the work has the answer to its question before it goes on.
TEST(WindowThreadPrompt, ShowsTheBoxesOfOtherThreadsOnTheWindowsThreadInOrder) {
    ThreadNotingBoxes boxes;
    testing::SteppedScheduler window;
    WindowThreadPrompt prompt(boxes, window);
    std::vector<std::string> afterAnswer;
    std::thread work([&] {
        prompt.show({"first", "tavrix"});
        const platform::Answer answer = prompt.ask({"replace it?", "tavrix"});
        afterAnswer.push_back(answer == platform::Answer::Yes ? "yes" : "not yes");
        prompt.show({"last", "tavrix"});
    });
    for (int box = 0; box < 3; ++box)
        window.runNextHanded();
    work.join();
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"first", "replace it?", "last"}));
    EXPECT_EQ(boxes.threads, std::vector<std::thread::id>(3, std::this_thread::get_id()));
    EXPECT_EQ(afterAnswer, std::vector<std::string>{"yes"});

    // The window's own thread never waits: a message is passed on, a question is not asked.
    prompt.show({"direct", "tavrix"});
    EXPECT_EQ(prompt.ask({"direct question?", "tavrix"}), platform::Answer::Cancel);
    EXPECT_EQ(boxes.texts.back(), "direct");
    EXPECT_EQ(window.handedWaiting(), 0u);
}

// A window that goes away while work waits on a box it has not shown yet: the wait ends at once,
// a question with Cancel, and boxes asked for afterwards pass unshown.
TEST(WindowThreadPrompt, CancellingEndsTheWaitsOfOtherThreads) {
    ThreadNotingBoxes boxes;
    testing::SteppedScheduler window;
    WindowThreadPrompt prompt(boxes, window);
    std::promise<platform::Answer> answered;
    std::thread work([&] { answered.set_value(prompt.ask({"replace it?", "tavrix"})); });
    // The window runs nothing handed back: the question cannot be shown until the prompt is
    // cancelled.
    std::future<platform::Answer> answer = answered.get_future();
    prompt.cancel();
    EXPECT_EQ(answer.get(), platform::Answer::Cancel);
    work.join();
    EXPECT_EQ(boxes.cancelled, 1);
    std::thread later([&] { prompt.show({"later", "tavrix"}); });
    later.join();
    while (window.handedWaiting() > 0)
        window.runNextHanded();
    EXPECT_TRUE(boxes.texts.empty());
}

} // namespace
} // namespace tavrix::app

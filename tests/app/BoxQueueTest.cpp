/*
 * Checks that BoxQueue puts up one box at a time through a BoxView, in the order show and ask were
 * called, and that cancelAll answers every pending box with Cancel. RecordingBoxes keeps each
 * opened text and holds the pending close callback until the test answers it.
 */
#include "app/presenters/BoxQueue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tavrix::app {
namespace {

// Shows boxes the way a window would, one at a time, and lets the test close them.
class RecordingBoxes : public BoxView {
public:
    void openBox(const platform::Message& message, bool question, Closed closed) override {
        // A callback still held means the previous box was never answered, so opening now would
        // stack two boxes.
        EXPECT_FALSE(closed_) << "a box opened over another";
        opened.push_back((question ? "? " : "") + message.text);
        closed_ = std::move(closed);
    }
    // Closing from the queue's side is seen as the player cancelling.
    void closeBox() override { answer(platform::Answer::Cancel); }

    // The player closes the box that is up.
    void answer(platform::Answer given) {
        ASSERT_TRUE(closed_);
        // The callback is cleared before it runs, so a next box opened from inside it finds none
        // up.
        std::exchange(closed_, nullptr)(given);
    }
    bool up() const { return static_cast<bool>(closed_); }

    std::vector<std::string> opened;

private:
    Closed closed_;
};

TEST(BoxQueue, OpensOneBoxAtATimeInTheOrderAsked) {
    RecordingBoxes view;
    BoxQueue boxes(view);
    std::vector<std::string> events;
    boxes.show({"first", "tavrix"}, [&] { events.push_back("first closed"); });
    boxes.ask({"replace?", "tavrix"}, [&](platform::Answer answer) {
        events.push_back(answer == platform::Answer::No ? "no" : "other");
    });
    boxes.show({"last", "tavrix"});
    // Only the first box is up; the question and the last message wait.
    EXPECT_EQ(view.opened, std::vector<std::string>{"first"});
    EXPECT_EQ(boxes.waiting(), 2u);

    view.answer(platform::Answer::Cancel);
    EXPECT_EQ(view.opened, (std::vector<std::string>{"first", "? replace?"}));
    view.answer(platform::Answer::No);
    // The last box was shown without a callback, so closing it adds no event.
    view.answer(platform::Answer::Cancel);
    EXPECT_EQ(view.opened, (std::vector<std::string>{"first", "? replace?", "last"}));
    EXPECT_EQ(events, (std::vector<std::string>{"first closed", "no"}));
    EXPECT_FALSE(boxes.boxOpen());
}

TEST(BoxQueue, CancellingAnswersTheOpenAndTheWaitingBoxesWithCancelAndOpensNoneOfThem) {
    RecordingBoxes view;
    BoxQueue boxes(view);
    std::vector<std::optional<platform::Answer>> answers(2);
    bool messageClosed = false;
    boxes.ask({"open?", "tavrix"}, [&](platform::Answer a) { answers[0] = a; });
    boxes.ask({"waiting?", "tavrix"}, [&](platform::Answer a) { answers[1] = a; });
    boxes.show({"waiting", "tavrix"}, [&] { messageClosed = true; });

    // Each waiting box is answered with Cancel without ever being opened, which keeps view.opened
    // at one entry.
    boxes.cancelAll();
    EXPECT_EQ(answers[0], platform::Answer::Cancel);
    EXPECT_EQ(answers[1], platform::Answer::Cancel);
    EXPECT_TRUE(messageClosed);
    EXPECT_EQ(view.opened, std::vector<std::string>{"? open?"});
    EXPECT_FALSE(view.up());

    // The queue goes on afterwards.
    boxes.show({"later", "tavrix"});
    EXPECT_EQ(view.opened.back(), "later");
}

} // namespace
} // namespace tavrix::app

#pragma once

#include "app/presenters/WindowPrompt.h"
#include "platform/Prompt.h"

#include <deque>
#include <functional>

namespace tavrix::app {

// Shows one message box or question at a time: the Qt dialog's QMessageBox, the Windows
// window's MessageBox.
class BoxView {
public:
    using Closed = std::function<void(platform::Answer)>;

    virtual ~BoxView() = default;

    // Opens the box without waiting for it; `closed` runs once it is closed, with Yes or No for
    // a question's button and Cancel otherwise.
    virtual void openBox(const platform::Message& message, bool question, Closed closed) = 0;
    // Closes the open box as Cancel would.
    virtual void closeBox() = 0;
};

// The window's boxes, one at a time in the order they were asked for: the next opens when the
// one before has been closed. Nothing waits for an answer; it arrives through the callback.
class BoxQueue : public WindowPrompt {
public:
    // `view` outlives the queue.
    explicit BoxQueue(BoxView& view) : view_(view) {}

    void show(const platform::Message& message, std::function<void()> closed = {}) override;
    void ask(const platform::Message& question, Answered answered) override;
    void cancelAll() override;

    bool boxOpen() const { return open_; }
    std::size_t waiting() const { return waiting_.size(); }

private:
    struct Waiting {
        platform::Message message;
        bool question = false;
        Answered answered;
    };

    void enqueue(Waiting box);
    void openNext();

    BoxView& view_;
    std::deque<Waiting> waiting_;
    bool open_ = false;
};

} // namespace tavrix::app

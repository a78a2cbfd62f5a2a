/*
 * Shows boxes one at a time. enqueue appends a box and calls openNext, which opens the front box
 * only when no box is open. The view's close callback clears that flag, passes on the answer, and
 * opens the next box.
 */
#include "app/presenters/BoxQueue.h"

#include <utility>

namespace tavrix::app {

void BoxQueue::show(const platform::Message& message, std::function<void()> closed) {
    // A message has no answer to give, so the answer is dropped and only `closed` runs.
    enqueue({message, false, [closed = std::move(closed)](platform::Answer) {
                 if (closed)
                     closed();
             }});
}

void BoxQueue::ask(const platform::Message& question, Answered answered) {
    enqueue({question, true, std::move(answered)});
}

void BoxQueue::cancelAll() {
    // Taken first, so that closing the open box opens none of them.
    std::deque<Waiting> dropped = std::exchange(waiting_, {});
    if (open_)
        view_.closeBox();
    // Every dropped box hears Cancel; for a plain message, this wrapper makes its `closed` run.
    for (Waiting& box : dropped) {
        if (box.answered)
            box.answered(platform::Answer::Cancel);
    }
}

void BoxQueue::enqueue(Waiting box) {
    waiting_.push_back(std::move(box));
    openNext();
}

void BoxQueue::openNext() {
    if (open_ || waiting_.empty())
        return;
    Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    open_ = true;
    view_.openBox(next.message, next.question,
                  [this, answered = std::move(next.answered)](platform::Answer answer) {
                      open_ = false;
                      if (answered)
                          answered(answer);
                      openNext();
                  });
}

} // namespace tavrix::app

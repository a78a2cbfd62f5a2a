/*
 * Keeps the window's steps and its background work strictly one at a time. Three flags mark a
 * running work, a pending answer and a step in progress, and anything that arrives while one of
 * them is set goes into waiting_. After each step, hand-on or resume, runWaiting drains the queue
 * until a work or a question blocks it, then reports any change of busy.
 */
#include "app/presenters/WorkQueue.h"

namespace tavrix::app {

void WorkQueue::post(std::function<void()> step) {
    // A step posted from inside another step also waits, so it runs after that step rather than
    // nested in it.
    if (running_ || asking_ || stepping_) {
        waiting_.push_back(std::move(step));
        return;
    }
    stepping_ = true;
    step();
    stepping_ = false;
    runWaiting();
}

void WorkQueue::waitForRunning() {
    if (running_)
        scheduler_.waitForWork();
}

void WorkQueue::launch(std::function<void()> work, std::function<void()> handOn) {
    running_ = true;
    scheduler_.runOffWindowThread(
        std::move(work), [self = std::weak_ptr<WorkQueue*>(self_), handOn = std::move(handOn)] {
            const std::shared_ptr<WorkQueue*> queue = self.lock();
            if (!queue)
                return;
            (*queue)->running_ = false;
            (*queue)->handOnThenRunWaiting(handOn);
        });
    // A hand-on that starts the next work leaves the window busy without a word.
    if (!stepping_)
        tellBusy();
}

void WorkQueue::pause() {
    asking_ = true;
    if (!stepping_)
        tellBusy();
}

void WorkQueue::resume(const std::function<void()>& step) {
    asking_ = false;
    handOnThenRunWaiting(step);
}

void WorkQueue::handOnThenRunWaiting(const std::function<void()>& handOn) {
    // The outer flag is saved and restored, so a hand-on run inside an outer step leaves the
    // draining to that step.
    const bool outerStep = stepping_;
    stepping_ = true;
    handOn();
    stepping_ = outerStep;
    if (!stepping_)
        runWaiting();
}

void WorkQueue::runWaiting() {
    while (!running_ && !asking_ && !waiting_.empty()) {
        std::function<void()> step = std::move(waiting_.front());
        waiting_.pop_front();
        stepping_ = true;
        step();
        stepping_ = false;
    }
    // This runs even when nothing was waiting, so the end of the last work is reported as not
    // busy.
    tellBusy();
}

void WorkQueue::tellBusy() {
    if (toldBusy_ == busy())
        return;
    toldBusy_ = busy();
    if (busyChanged_)
        busyChanged_(toldBusy_);
}

} // namespace tavrix::app

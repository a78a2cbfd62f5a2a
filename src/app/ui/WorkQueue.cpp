/*
 * Runs background works and an asking window one at a time, and keeps posted steps in order. A
 * step waits while a work runs, a window asks or another step is running on the window's thread.
 * Each work's result reaches its hand-on through the watcher's finished signal. After that,
 * runWaiting drains what waited, and busyChanged is emitted only when busy() differs from what was
 * last told.
 */
#include "app/ui/WorkQueue.h"

namespace tavrix::app {

WorkQueue::WorkQueue(QObject* parent) : QObject(parent) {
    connect(&watcher_, &QFutureWatcher<void>::finished, this, &WorkQueue::onFinished);
}

WorkQueue::~WorkQueue() {
    waitForRunning();
}

void WorkQueue::post(std::function<void()> step) {
    // stepping_ makes a post made from inside a step wait instead of running nested, so the order
    // of steps holds.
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
        watcher_.waitForFinished();
}

void WorkQueue::launch(QFuture<void> future, std::function<void()> handOn) {
    running_ = true;
    handOn_ = std::move(handOn);
    watcher_.setFuture(std::move(future));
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

void WorkQueue::open(QDialog* window, std::function<void(int)> answered) {
    askingWindow_ = window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    connect(
        window, &QDialog::finished, this,
        [this, answered = std::move(answered)](int result) { resume([&] { answered(result); }); },
        Qt::SingleShotConnection);
    window->open();
    pause();
}

void WorkQueue::cancelAsking() {
    if (askingWindow_)
        askingWindow_->reject();
}

void WorkQueue::onFinished() {
    // The hand-on is moved out before it runs, so that a hand-on that launches the next work can
    // store a new one.
    std::function<void()> handOn = std::move(handOn_);
    handOn_ = nullptr;
    running_ = false;
    handOnThenRunWaiting(handOn);
}

void WorkQueue::handOnThenRunWaiting(const std::function<void()>& handOn) {
    // Inside an outer step, stepping_ stays set afterwards and the outer step's own loop drains
    // the waiting steps.
    const bool outerStep = stepping_;
    stepping_ = true;
    handOn();
    stepping_ = outerStep;
    if (!stepping_)
        runWaiting();
}

void WorkQueue::runWaiting() {
    // Stops as soon as a step starts a work or opens a window; the rest wait for its hand-on or
    // answer.
    while (!running_ && !asking_ && !waiting_.empty()) {
        std::function<void()> step = std::move(waiting_.front());
        waiting_.pop_front();
        stepping_ = true;
        step();
        stepping_ = false;
    }
    tellBusy();
}

void WorkQueue::tellBusy() {
    if (toldBusy_ == busy())
        return;
    toldBusy_ = busy();
    emit busyChanged(toldBusy_);
}

} // namespace tavrix::app

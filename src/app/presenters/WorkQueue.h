#pragma once

#include "app/presenters/WorkScheduler.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace tavrix::app {

// The window's background work, one at a time: a work runs off the window's thread and hands its
// result back to it, never through an event loop of its own. Steps posted (a drop, a click) and
// works started while a work runs or the player is being asked wait their turn, in order.
class WorkQueue {
public:
    // `scheduler` outlives the queue.
    explicit WorkQueue(WorkScheduler& scheduler) : scheduler_(scheduler) {}
    // Waits for the running work: its owner has told it to stop first.
    ~WorkQueue() { waitForRunning(); }
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    // Told when work began after none ran, or the last work ended and its result was handed on.
    void onBusyChanged(std::function<void(bool)> told) { busyChanged_ = std::move(told); }

    // Runs `step` on the window's thread now when nothing runs, else once everything before it
    // has ended.
    void post(std::function<void()> step);

    // Runs `work` off the window's thread; `done` gets its result on the window's thread, and may
    // start the next work itself, which then runs before the steps waiting.
    template <typename Work, typename Done> void start(Work work, Done done) {
        startWhenDue([work = std::move(work)]() mutable { return std::move(work); },
                     std::move(done));
    }
    // As start, with the work made by `begin` on the window's thread when its turn has come.
    template <typename Begin, typename Done> void startWhenDue(Begin begin, Done done);

    // The flow goes on from an answer the player gives outside the queue (an open dialog, a
    // question, a window that asks): until `resume`, the queue is busy and what is posted waits.
    void pause();
    // Runs `step`, with which the flow goes on from the answer, then what waited.
    void resume(const std::function<void()>& step);

    // A work runs, or the player is being asked.
    bool busy() const { return running_ || asking_; }
    bool asking() const { return asking_; }
    // Forgets the steps and works waiting; the running work goes on.
    void dropWaiting() { waiting_.clear(); }
    // Waits until the running work has ended, without handing on its result: only for work that
    // was told to stop.
    void waitForRunning();

private:
    void launch(std::function<void()> work, std::function<void()> handOn);
    // Runs `handOn` as a step, then what waits unless an outer step runs.
    void handOnThenRunWaiting(const std::function<void()>& handOn);
    void runWaiting();
    void tellBusy();

    WorkScheduler& scheduler_;
    std::function<void(bool)> busyChanged_;
    std::deque<std::function<void()>> waiting_;
    bool running_ = false;
    bool asking_ = false;
    // A step or a hand-on is running on the window's thread: what is posted meanwhile waits.
    bool stepping_ = false;
    bool toldBusy_ = false;
    // Ends the hand-on of a work whose queue has gone.
    std::shared_ptr<WorkQueue*> self_ = std::make_shared<WorkQueue*>(this);
};

template <typename Begin, typename Done> void WorkQueue::startWhenDue(Begin begin, Done done) {
    if (running_ || asking_) {
        waiting_.emplace_back([this, begin = std::move(begin), done = std::move(done)]() mutable {
            startWhenDue(std::move(begin), std::move(done));
        });
        return;
    }
    auto work = begin();
    using Result = std::invoke_result_t<decltype(work)&>;
    auto result = std::make_shared<std::optional<Result>>();
    launch([work = std::move(work), result]() mutable { result->emplace(work()); },
           [result, done = std::move(done)]() mutable {
               if (*result)
                   done(std::move(**result));
           });
}

} // namespace tavrix::app

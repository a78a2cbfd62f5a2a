#pragma once

#include <QDialog>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace tavrix::app {

// The window's background work, one at a time: a work runs on a worker thread and hands its
// result to the window's thread through a signal, never through an event loop of its own. Steps
// posted (a drop, a click) and works started while a work runs wait their turn, in order.
class WorkQueue : public QObject {
    Q_OBJECT

public:
    explicit WorkQueue(QObject* parent = nullptr);
    // Waits for the running work: its owner has told it to stop first.
    ~WorkQueue() override;

    // Runs `step` on the window's thread now when nothing runs, else once everything before it
    // has ended.
    void post(std::function<void()> step);

    // Runs `work` on a worker thread; `done` gets its result on the window's thread, and may
    // start the next work itself, which then runs before the steps waiting.
    template <typename Work, typename Done> void start(Work work, Done done) {
        startWhenDue([work = std::move(work)]() mutable { return std::move(work); },
                     std::move(done));
    }
    // As start, with the work made by `begin` on the window's thread when its turn has come.
    template <typename Begin, typename Done> void startWhenDue(Begin begin, Done done);

    // Opens `window`, which asks the player something the flow goes on from: `answered` gets the
    // window and its result on the window's thread once it is closed, and what is posted
    // meanwhile waits for that. The window deletes itself after `answered`.
    template <typename Window, typename Answered> void ask(Window* window, Answered answered);

    // The flow goes on from an answer the player gives outside the queue (an open dialog, a
    // question): until `resume`, the queue is busy and what is posted waits.
    void pause();
    // Runs `step`, with which the flow goes on from the answer, then what waited.
    void resume(const std::function<void()>& step);

    // A work runs, or a window asks.
    bool busy() const { return running_ || asking_; }
    // Forgets the steps and works waiting; the running work goes on.
    void dropWaiting() { waiting_.clear(); }
    // Cancels the window that asks, if one does.
    void cancelAsking();
    // Waits until the running work has ended, without handing on its result: only for work that
    // was told to stop.
    void waitForRunning();

signals:
    // Work began after none ran, or the last work ended and its result was handed on.
    void busyChanged(bool busy);

private:
    void launch(QFuture<void> future, std::function<void()> handOn);
    void open(QDialog* window, std::function<void(int)> answered);
    // Runs `handOn` as a step, then what waits unless an outer step runs.
    void handOnThenRunWaiting(const std::function<void()>& handOn);
    void onFinished();
    void runWaiting();
    void tellBusy();

    QFutureWatcher<void> watcher_;
    std::function<void()> handOn_;
    std::deque<std::function<void()>> waiting_;
    bool running_ = false;
    bool asking_ = false;
    QPointer<QDialog> askingWindow_;
    // A step or a hand-on is running on the window's thread: what is posted meanwhile waits.
    bool stepping_ = false;
    bool toldBusy_ = false;
};

template <typename Window, typename Answered>
void WorkQueue::ask(Window* window, Answered answered) {
    open(window, [window, answered = std::move(answered)](int result) mutable {
        answered(*window, result);
    });
}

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
    QFuture<void> future =
        QtConcurrent::run([work = std::move(work), result]() mutable { result->emplace(work()); });
    launch(std::move(future), [result, done = std::move(done)]() mutable {
        if (*result)
            done(std::move(**result));
    });
}

} // namespace tavrix::app

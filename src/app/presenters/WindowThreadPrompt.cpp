/*
 * Carries message boxes asked for by other threads over to the window's thread, and blocks the
 * asking thread until its box closes or the prompt is cancelled. Each request gets its own Box to
 * hold its answer. The shared Waits holds the mutex, the condition variable and the cancelled
 * flag. Because ownership of Waits is shared, callbacks that arrive after the prompt has gone
 * still find it, and once it is cancelled they skip showing their box.
 */
#include "app/presenters/WindowThreadPrompt.h"

#include <condition_variable>
#include <mutex>

namespace tavrix::app {

// Shared with the boxes on their way, which may arrive after the prompt has gone.
struct WindowThreadPrompt::Waits {
    std::mutex mutex;
    std::condition_variable answered;
    bool cancelled = false;
};

namespace {

// One box on its way to the window's thread.
struct Box {
    bool done = false;
    platform::Answer answer = platform::Answer::Cancel;
};

} // namespace

WindowThreadPrompt::WindowThreadPrompt(WindowPrompt& boxes, WorkScheduler& scheduler)
    : boxes_(boxes), scheduler_(scheduler), waits_(std::make_shared<Waits>()) {}

WindowThreadPrompt::~WindowThreadPrompt() {
    cancel();
}

void WindowThreadPrompt::show(const platform::Message& message) {
    onWindowThread(message, false);
}

platform::Answer WindowThreadPrompt::ask(const platform::Message& question) {
    return onWindowThread(question, true);
}

void WindowThreadPrompt::cancel() {
    {
        const std::lock_guard lock(waits_->mutex);
        // A second cancel, such as the destructor's after an explicit one, does nothing.
        if (waits_->cancelled)
            return;
        waits_->cancelled = true;
        waits_->answered.notify_all();
    }
    // This runs outside the lock, because cancelAll runs the boxes' callbacks, and those take the
    // same mutex to record their answer.
    boxes_.cancelAll();
}

platform::Answer WindowThreadPrompt::onWindowThread(const platform::Message& message,
                                                    bool question) {
    // Waiting here would block the very thread that has to show the box, so a message is only
    // queued and a question gets Cancel.
    if (scheduler_.onWindowThread()) {
        if (!question)
            boxes_.show(message);
        return platform::Answer::Cancel;
    }
    auto box = std::make_shared<Box>();
    // The step captures only waits_, the box and a pointer to boxes_, never this, so a step that
    // runs after the prompt has gone touches nothing of it.
    scheduler_.handToWindow([waits = waits_, box, message, question, boxes = &boxes_] {
        {
            const std::lock_guard lock(waits->mutex);
            if (waits->cancelled)
                return;
        }
        const auto answered = [waits, box](platform::Answer answer) {
            const std::lock_guard lock(waits->mutex);
            box->answer = answer;
            box->done = true;
            waits->answered.notify_all();
        };
        if (question)
            boxes->ask(message, answered);
        else
            boxes->show(message, [answered] { answered(platform::Answer::Cancel); });
    });
    std::unique_lock lock(waits_->mutex);
    // The wait ends when this box is closed or when the prompt is cancelled; a cancel ends it with
    // Cancel even if the box was never shown.
    waits_->answered.wait(lock, [&] { return box->done || waits_->cancelled; });
    return box->done ? box->answer : platform::Answer::Cancel;
}

} // namespace tavrix::app

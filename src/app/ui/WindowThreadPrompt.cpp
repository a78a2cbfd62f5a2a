/*
 * Hands each message box and question to the inner prompt on the window's thread. A call made on
 * that thread runs directly; a call from another thread goes through a blocking queued call that
 * holds the asking thread until the box is closed.
 */
#include "app/ui/WindowThreadPrompt.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

namespace tavrix::app {

namespace {

// Runs `call` on the thread of `window` and waits for it.
template <typename Call> void onWindowThread(QObject* window, Call&& call) {
    // A blocking queued call made from the window's own thread would wait on itself, so a call
    // made there runs at once.
    if (QThread::currentThread() == window->thread()) {
        call();
        return;
    }
    QMetaObject::invokeMethod(window, std::forward<Call>(call), Qt::BlockingQueuedConnection);
}

} // namespace

void WindowThreadPrompt::show(const platform::Message& message) {
    onWindowThread(window_, [&] { inner_.show(message); });
}

platform::Answer WindowThreadPrompt::ask(const platform::Message& question) {
    // Cancel stays the answer unless the inner prompt's answer is written over it.
    platform::Answer answer = platform::Answer::Cancel;
    onWindowThread(window_, [&] { answer = inner_.ask(question); });
    return answer;
}

} // namespace tavrix::app

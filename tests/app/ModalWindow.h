#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

namespace tavrix::testing {

// Runs `open`, which shows a modal window of type Window and waits for it, and hands the window
// to `answer` once it is up, as a user would meet it. Gives whether such a window came.
template <typename Window>
bool answerNextModal(const std::function<void(Window&)>& answer,
                     const std::function<void()>& open) {
    bool answered = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (window == nullptr || answered)
            return;
        answered = true;
        poll.stop();
        answer(*window);
    });
    poll.start();
    open();
    return answered;
}

} // namespace tavrix::testing

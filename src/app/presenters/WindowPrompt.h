#pragma once

#include "platform/Prompt.h"

#include <functional>

namespace tavrix::app {

// The window's message boxes, which never wait for their answer: each box is shown once every
// box asked for before it has been closed, and what depends on it goes on from its callback.
class WindowPrompt {
public:
    using Answered = std::function<void(platform::Answer)>;

    virtual ~WindowPrompt() = default;

    // Shows a message with a single OK button; `closed`, when given, runs once it is closed.
    virtual void show(const platform::Message& message, std::function<void()> closed = {}) = 0;
    // Asks a Yes/No/Cancel question; `answered` gets the answer, Cancel when the box was closed
    // without one.
    virtual void ask(const platform::Message& question, Answered answered) = 0;
    // Closes the open box and drops the boxes waiting: every question asked so far is answered
    // with Cancel and every message's `closed` runs.
    virtual void cancelAll() = 0;
};

} // namespace tavrix::app

#pragma once

#include "platform/Prompt.h"

#include <memory>

class QObject;

namespace tavrix::app {

// A prompt for work on other threads: every box is shown on the window's thread while the
// thread that asked waits for it to be closed, so that questions get their answer and messages
// keep their order. On the window's thread itself it passes straight on. The window thread
// never waits for the asker: a window that goes away cancels the waits instead.
class WindowThreadPrompt : public platform::Prompt {
public:
    // `window` lives on the window's thread.
    WindowThreadPrompt(platform::Prompt& inner, QObject* window);
    ~WindowThreadPrompt() override;
    WindowThreadPrompt(const WindowThreadPrompt&) = delete;
    WindowThreadPrompt& operator=(const WindowThreadPrompt&) = delete;

    void show(const platform::Message& message) override;
    platform::Answer ask(const platform::Message& question) override;

    // Ends every wait at once, questions answered with Cancel, and lets later boxes of other
    // threads pass unshown: the window is going.
    void cancel();

private:
    struct Waits;

    platform::Answer onWindowThread(const platform::Message& message, bool question);

    platform::Prompt& inner_;
    QObject* window_;
    std::shared_ptr<Waits> waits_;
};

} // namespace tavrix::app

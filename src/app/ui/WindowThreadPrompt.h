#pragma once

#include "platform/Prompt.h"

class QObject;

namespace tavrix::app {

// A prompt for work on other threads: every box is shown on the window's thread while the
// thread that asked waits for it to be closed, so that questions get their answer and messages
// keep their order. On the window's thread itself it passes straight on.
class WindowThreadPrompt : public platform::Prompt {
public:
    // `window` lives on the window's thread and outlives every work that uses the prompt.
    WindowThreadPrompt(platform::Prompt& inner, QObject* window) : inner_(inner), window_(window) {}

    void show(const platform::Message& message) override;
    platform::Answer ask(const platform::Message& question) override;

private:
    platform::Prompt& inner_;
    QObject* window_;
};

} // namespace tavrix::app

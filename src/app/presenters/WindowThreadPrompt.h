#pragma once

#include "app/presenters/WindowPrompt.h"
#include "app/presenters/WorkScheduler.h"
#include "platform/Prompt.h"

#include <memory>

namespace tavrix::app {

// A prompt for work on other threads: every box goes to the window's boxes on the window's
// thread while the thread that asked waits for it to be closed, so that questions get their
// answer and messages keep their order. The window thread never waits: on it a message is only
// queued, and a question, which could not be answered without waiting, is answered with Cancel.
// A window that goes away cancels the waits instead.
class WindowThreadPrompt : public platform::Prompt {
public:
    // `boxes` shows the boxes on the window's thread, which `scheduler` reaches; both outlive
    // this.
    WindowThreadPrompt(WindowPrompt& boxes, WorkScheduler& scheduler);
    ~WindowThreadPrompt() override;
    WindowThreadPrompt(const WindowThreadPrompt&) = delete;
    WindowThreadPrompt& operator=(const WindowThreadPrompt&) = delete;

    void show(const platform::Message& message) override;
    platform::Answer ask(const platform::Message& question) override;

    // Ends every wait at once, questions answered with Cancel, closes the open box, drops the
    // boxes waiting and lets later boxes of other threads pass unshown: the window is going.
    // Only on the window's thread.
    void cancel();

private:
    struct Waits;

    platform::Answer onWindowThread(const platform::Message& message, bool question);

    WindowPrompt& boxes_;
    WorkScheduler& scheduler_;
    std::shared_ptr<Waits> waits_;
};

} // namespace tavrix::app

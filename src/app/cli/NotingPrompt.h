#pragma once

#include "platform/Prompt.h"

namespace tavrix::app {

// Passes every message on and notes whether a warning or an error was among them, which makes a
// command's exit status 1.
class NotingPrompt : public platform::Prompt {
public:
    explicit NotingPrompt(platform::Prompt& inner) : inner_(inner) {}

    void show(const platform::Message& message) override {
        warned_ = warned_ || message.icon == platform::MessageIcon::Exclamation ||
                  message.icon == platform::MessageIcon::Error;
        inner_.show(message);
    }
    platform::Answer ask(const platform::Message& question) override {
        return inner_.ask(question);
    }

    bool warned() const { return warned_; }

private:
    platform::Prompt& inner_;
    bool warned_ = false;
};

} // namespace tavrix::app

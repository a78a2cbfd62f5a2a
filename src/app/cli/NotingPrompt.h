#pragma once

#include "platform/Prompt.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tavrix::app {

// Passes every message on and notes how many were shown and whether a warning or an error was
// among them; either can make a command's exit status 1.
class NotingPrompt : public platform::Prompt {
public:
    explicit NotingPrompt(platform::Prompt& inner) : inner_(inner) {}

    void show(const platform::Message& message) override {
        ++shown_;
        texts_.push_back(message.text);
        warned_ = warned_ || message.icon == platform::MessageIcon::Exclamation ||
                  message.icon == platform::MessageIcon::Error;
        inner_.show(message);
    }
    platform::Answer ask(const platform::Message& question) override {
        return inner_.ask(question);
    }

    bool warned() const { return warned_; }
    int shown() const { return shown_; }
    // Whether a message said exactly this.
    bool said(const std::string& text) const {
        return std::find(texts_.begin(), texts_.end(), text) != texts_.end();
    }

private:
    platform::Prompt& inner_;
    bool warned_ = false;
    int shown_ = 0;
    std::vector<std::string> texts_;
};

} // namespace tavrix::app

#pragma once

#include "platform/Prompt.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace tavrix::app {

// One line on a terminal that shows how far a long command is, rewritten in place. Without a
// terminal it shows nothing, so that logs and pipes get only the command's own lines. Any
// thread may show it.
class ProgressLine {
public:
    // Shows on `terminal`, or nowhere when it is null.
    explicit ProgressLine(std::FILE* terminal = nullptr) : terminal_(terminal) {}
    ~ProgressLine() { clear(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Standard error when it is a terminal.
    static std::FILE* standardErrorTerminal();

    // Replaces the line with `text`, cut to the terminal's width so that it never wraps.
    void show(const std::string& text);
    // Empties the line, so that other output starts at its beginning.
    void clear();

private:
    std::mutex mutex_;
    std::FILE* terminal_;
    std::string shown_;
};

// Passes messages and questions on after emptying the progress line, so that each stands on a
// line of its own.
class ProgressLinePrompt : public platform::Prompt {
public:
    ProgressLinePrompt(platform::Prompt& inner, ProgressLine& line) : inner_(inner), line_(line) {}

    void show(const platform::Message& message) override {
        line_.clear();
        inner_.show(message);
    }
    platform::Answer ask(const platform::Message& question) override {
        line_.clear();
        return inner_.ask(question);
    }

private:
    platform::Prompt& inner_;
    ProgressLine& line_;
};

} // namespace tavrix::app

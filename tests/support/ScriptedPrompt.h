#pragma once

#include "platform/Prompt.h"

#include <deque>
#include <string>
#include <vector>

namespace tavrix::testing {

// A Prompt for tests: records every message and question in order and answers questions from a
// script. A question beyond the script fails the test that asked it.
class ScriptedPrompt : public platform::Prompt {
public:
    ScriptedPrompt() = default;
    explicit ScriptedPrompt(std::deque<platform::Answer> answers) : answers_(std::move(answers)) {}

    void show(const platform::Message& message) override;
    platform::Answer ask(const platform::Message& question) override;

    void addAnswer(platform::Answer answer) { answers_.push_back(answer); }

    // Every message and question shown, in order.
    const std::vector<platform::Message>& shown() const { return shown_; }
    // Just the texts, in order; handy for comparing whole sequences of boxes.
    std::vector<std::string> texts() const;
    std::vector<std::string> captions() const;
    int questionCount() const { return questions_; }
    std::size_t unusedAnswers() const { return answers_.size(); }

private:
    std::deque<platform::Answer> answers_;
    std::vector<platform::Message> shown_;
    int questions_ = 0;
};

} // namespace tavrix::testing

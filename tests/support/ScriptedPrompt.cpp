/*
 * A Prompt for tests that records shown messages and questions in one list and answers questions
 * from a queue, first in, first out.
 */
#include "ScriptedPrompt.h"

#include <gtest/gtest.h>

namespace tavrix::testing {

void ScriptedPrompt::show(const platform::Message& message) {
    shown_.push_back(message);
}

platform::Answer ScriptedPrompt::ask(const platform::Message& question) {
    // Questions are recorded and counted even when the script has no answer left.
    shown_.push_back(question);
    ++questions_;
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected question: " << question.text;
        // ADD_FAILURE does not stop the test; Cancel lets the code under test go on.
        return platform::Answer::Cancel;
    }
    const platform::Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::vector<std::string> ScriptedPrompt::texts() const {
    std::vector<std::string> result;
    for (const auto& message : shown_)
        result.push_back(message.text);
    return result;
}

std::vector<std::string> ScriptedPrompt::captions() const {
    std::vector<std::string> result;
    for (const auto& message : shown_)
        result.push_back(message.caption);
    return result;
}

} // namespace tavrix::testing

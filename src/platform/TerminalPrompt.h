#pragma once

#include "platform/Prompt.h"

#include <cstdio>

namespace tavrix::platform {

// The command line's prompt: every message becomes one line "CAPTION: TEXT" on standard error;
// a question is asked on the terminal when standard input is one, and answered No otherwise.
class TerminalPrompt : public Prompt {
public:
    TerminalPrompt(std::FILE* in = stdin, std::FILE* out = stderr, bool interactive = false);

    // A prompt that asks questions only when standard input is a terminal.
    static TerminalPrompt forStandardStreams();

    void show(const Message& message) override;
    Answer ask(const Message& question) override;

    // "CAPTION: TEXT" with every line break of TEXT turned into a blank.
    static std::string formatLine(const Message& message);

private:
    std::FILE* in_;
    std::FILE* out_;
    bool interactive_;
};

} // namespace tavrix::platform

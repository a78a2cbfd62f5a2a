/*
 * Writes messages and questions to out_ as single escaped lines and reads one-letter answers from
 * in_. forStandardStreams decides once, from whether stdin is a terminal, if questions are really
 * asked. When they are not, ask prints the question with the automatic No and returns without
 * reading.
 */
#include "platform/TerminalPrompt.h"

#include "platform/Terminal.h"
#include "platform/TerminalText.h"
#include "platform/Text.h"

namespace tavrix::platform {

TerminalPrompt::TerminalPrompt(std::FILE* in, std::FILE* out, bool interactive)
    : in_(in), out_(out), interactive_(interactive) {}

TerminalPrompt TerminalPrompt::forStandardStreams() {
    return TerminalPrompt(stdin, stderr, isTerminal(stdin));
}

std::string TerminalPrompt::formatLine(const Message& message) {
    std::string line = message.caption + ": ";
    for (std::size_t i = 0; i < message.text.size(); ++i) {
        const char c = message.text[i];
        // The CR is skipped so that a CR LF pair yields one blank: "a\r\nb" gives "a b".
        if (c == '\r' && i + 1 < message.text.size() && message.text[i + 1] == '\n')
            continue; // CR LF is one line break
        line += (c == '\n' || c == '\r') ? ' ' : c;
    }
    // Texts carry file names, whose control characters must not reach the terminal.
    return escapeControlCharacters(line);
}

void TerminalPrompt::show(const Message& message) {
    std::fprintf(out_, "%s\n", formatLine(message).c_str());
    std::fflush(out_);
}

Answer TerminalPrompt::ask(const Message& question) {
    std::fprintf(out_, "%s\n", formatLine(question).c_str());
    if (!interactive_) {
        // The automatic answer is printed as well, so the output shows what was chosen.
        std::fprintf(out_, "[y]es/[n]o/[c]ancel? n (no terminal)\n");
        std::fflush(out_);
        return Answer::No;
    }
    for (;;) {
        std::fprintf(out_, "[y]es/[n]o/[c]ancel? ");
        std::fflush(out_);
        char buffer[64];
        // End of input or a read error answers No, so a closed stdin cannot keep the loop going.
        if (!std::fgets(buffer, sizeof buffer, in_))
            return Answer::No;
        // Only the first byte counts: "Yes" and "yikes" both mean Yes, and an empty line or any
        // other letter asks again.
        switch (toLowerAscii(buffer[0])) {
        case 'y':
            return Answer::Yes;
        case 'n':
            return Answer::No;
        case 'c':
            return Answer::Cancel;
        default:
            break;
        }
    }
}

} // namespace tavrix::platform

#include "app/cli/ProgressLine.h"

#include "platform/Terminal.h"
#include "platform/TerminalText.h"

namespace tavrix::app {

namespace {

// At most `columns` characters of UTF-8 text, never cut inside a character.
std::string cutToColumns(const std::string& text, int columns) {
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && ++characters > columns)
            return text.substr(0, i);
    }
    return text;
}

} // namespace

std::FILE* ProgressLine::standardErrorTerminal() {
    return platform::isTerminal(stderr) ? stderr : nullptr;
}

void ProgressLine::show(const std::string& text) {
    const std::lock_guard lock(mutex_);
    if (terminal_ == nullptr || text == shown_)
        return;
    // One column is left free: writing into the last one makes some terminals wrap.
    const std::string line = cutToColumns(platform::escapeControlCharacters(text),
                                          platform::terminalColumns(terminal_) - 1);
    std::fprintf(terminal_, "\r%s\033[K", line.c_str());
    std::fflush(terminal_);
    shown_ = text;
}

void ProgressLine::clear() {
    const std::lock_guard lock(mutex_);
    if (terminal_ == nullptr || shown_.empty())
        return;
    std::fputs("\r\033[K", terminal_);
    std::fflush(terminal_);
    shown_.clear();
}

} // namespace tavrix::app

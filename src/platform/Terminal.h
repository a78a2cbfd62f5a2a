#pragma once

#include <cstdio>

namespace tavrix::platform {

// Whether the stream is a terminal (on Windows a console), which a person reads and types into.
bool isTerminal(std::FILE* stream);

// How many columns the terminal shows; 80 when it cannot say.
int terminalColumns(std::FILE* terminal);

} // namespace tavrix::platform

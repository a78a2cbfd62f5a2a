#pragma once

#include "platform/Prompt.h"

#include <cstdio>
#include <string>
#include <vector>

namespace tavrix::compiler {

inline constexpr int kVtexOk = 0;
inline constexpr int kVtexFailed = 1; // nothing written; the reason was shown
inline constexpr int kVtexUsage = 2;  // the command line makes no sense

// Runs the texture compiler with the arguments after its name. Failures go to the prompt as one
// message "FILE: REASON" with the caption "vtex"; --info prints to `out`.
int runVtex(const std::vector<std::string>& arguments, platform::Prompt& prompt, std::FILE* out);

} // namespace tavrix::compiler

#pragma once

#include "platform/CancelToken.h"
#include "platform/Result.h"

#include <chrono>
#include <string>
#include <string_view>

namespace tavrix::spray {

// The compiler's file name among the program's own, and the name it has in the process list.
inline constexpr std::string_view kCompilerName = "vtex";

// How long a compile may take before it is ended: far beyond any real spray, so that only a
// compiler that hangs reaches it.
inline constexpr std::chrono::milliseconds kCompilerTimeLimit{120000};

// Waits while any other process named vtex is listed (15 ms polls, at most 2505 ms), since
// another compiler may still be writing into the work tree; ends early when `cancel` is set or
// the process list cannot be read.
void waitWhileOtherCompilersRun(const platform::CancelToken& cancel);

// How a build waits for other compilers after its own; tests that run many stand-in compilers
// side by side put one in that does not wait for the others' ones.
using OtherCompilerWait = void (*)(const platform::CancelToken& cancel);

// Runs the compiler at `compiler` (a full path, never searched) in <program directory>/convt with
// the parameters split at blanks, its output kept off the terminal, and waits until it ends; past
// `limit` it is killed. Then runs `otherCompilers`. Nothing when
// the compiler ended with status 0; otherwise the failure's reason is the compiler's own last
// line of error output (the work tree's file it names, as the failure's file), or says why it did
// not run or finish. When `cancel` is set the compiler is killed within kCancelPollInterval, and
// the wait for other compilers ends too.
platform::Outcome
runTextureCompiler(const std::string& compiler, const std::string& programDirectory,
                   std::string_view parameters,
                   std::chrono::milliseconds limit = kCompilerTimeLimit,
                   const platform::CancelToken& cancel = platform::CancelToken::never(),
                   OtherCompilerWait otherCompilers = &waitWhileOtherCompilersRun);

// How often a running compile looks whether it is to stop.
inline constexpr std::chrono::milliseconds kCancelPollInterval{50};

} // namespace tavrix::spray

#pragma once

#include "platform/CancelToken.h"
#include "platform/Result.h"
#include "platform/UniqueFd.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tavrix::platform {

// A program started by startChild: its process id, for waitpid, and a pidfd that becomes
// readable when it ends (empty where the kernel has none).
struct StartedChild {
    pid_t pid = 0;
    UniqueFd pidFd;
};

// Starts the program at `program` (a full path, never searched on PATH) with `arguments` after
// its name; its standard input and output are the descriptors given (-1: /dev/null), its error
// output is discarded. The failure says why it could not be started; its file is the program.
Result<StartedChild> startChild(const std::string& program,
                                const std::vector<std::string>& arguments, int input, int output);

// How a child program run by runForOutput ended.
struct ChildEnd {
    enum class Kind { Exited, Signalled, TimedOut, Cancelled, TooMuchOutput };
    Kind kind = Kind::Exited;
    int code = 0; // the exit status, or the signal's number
    std::vector<std::byte> output;
};

// Runs the program at `program` (a full path, never searched on PATH) with `arguments` after its
// name, no input, its error output discarded, and collects its standard output until it ends.
// Past `limit`, on `cancel` or beyond `outputLimit` bytes of output it is killed. The failure
// says why it could not be started; its file is the program.
Result<ChildEnd> runForOutput(const std::string& program, const std::vector<std::string>& arguments,
                              std::chrono::milliseconds limit, const CancelToken& cancel,
                              std::uint64_t outputLimit);

} // namespace tavrix::platform

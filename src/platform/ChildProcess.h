#pragma once

#include "platform/CancelToken.h"
#include "platform/Result.h"
#include "platform/UniqueFd.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tavrix::platform {

// A program started by startChild: its process id; on Linux a pidfd that becomes readable when
// it ends (empty where the kernel has none), for waitpid; on Windows its process handle, for
// WaitForSingleObject, closed when the last copy goes.
struct StartedChild {
    pid_t pid = 0;
    UniqueFd pidFd;
    std::shared_ptr<void> process;
};

// Starts the program at `program` (a full path, never searched on PATH) with `arguments` after
// its name; its standard input and output are the descriptors given (-1: the null device), its
// error output is discarded, and it inherits nothing else. The failure says why it could not be
// started; its file is the program.
Result<StartedChild> startChild(const std::string& program,
                                const std::vector<std::string>& arguments, int input, int output);

// How a child program run by runForOutput ended.
struct ChildEnd {
    enum class Kind { Exited, Signalled, TimedOut, Cancelled, TooMuchOutput };
    Kind kind = Kind::Exited;
    int code = 0;           // the exit status, or the signal's number
    std::string signalName; // the signal's name as the system gives it
    std::vector<std::byte> output;
};

// Where runForOutput runs its child and which of its outputs it collects.
struct ChildSetup {
    std::string workFolder; // empty: this program's own
    enum class Collect { Output, Errors } collect = Collect::Output;
};

// Runs the program at `program` (a full path, never searched on PATH) with `arguments` after its
// name, no input, and collects its standard output (its error output discarded), or its error
// output (its standard output discarded), until it ends. Past `limit`, on `cancel` or beyond
// `outputLimit` bytes of output it is killed. The failure says why it could not be started; its
// file is the program.
Result<ChildEnd> runForOutput(const std::string& program, const std::vector<std::string>& arguments,
                              std::chrono::milliseconds limit, const CancelToken& cancel,
                              std::uint64_t outputLimit, const ChildSetup& setup = {});

} // namespace tavrix::platform

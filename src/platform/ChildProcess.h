#pragma once

#include "platform/CancelToken.h"
#include "platform/Result.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tavrix::platform {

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

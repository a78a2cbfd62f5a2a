#pragma once

#include "platform/ByteReader.h"
#include "platform/CancelToken.h"
#include "platform/Result.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tavrix::platform {

// How an exchange with a helper program went.
enum class HelperStep { Done, Ended, TimedOut, Cancelled, Broken };

// How a helper program ended.
struct HelperEnd {
    enum class Kind { Exited, Signalled, Crashed };
    Kind kind = Kind::Exited;
    // The exit status; the signal's number; or, on Windows, the exception's code.
    std::uint32_t code = 0;
    // The signal's name as the system gives it; empty otherwise.
    std::string name;
};

// The length of a whole reply told by its first bytes; nothing when they tell none.
using ReplyLength = std::function<std::optional<std::uint64_t>(Bytes start)>;

// A confined helper program that answers request after request on its standard input and
// output, started by its full path (never searched) when it is first needed, and again after it
// ended. On Linux it confines itself; on Windows it runs in a job object (ended with the
// session, limited in memory, processor time and processes, no windows) with a low-integrity
// token where Windows grants one. Nothing it does can harm the program that holds the session.
class HelperSession {
public:
    explicit HelperSession(std::string program);
    HelperSession(const HelperSession&) = delete;
    HelperSession& operator=(const HelperSession&) = delete;
    ~HelperSession();

    // Starts the helper when none runs; the failure names the program and carries the system's
    // error number.
    [[nodiscard]] Outcome start();
    bool running() const;

    // Sends the request's parts, then receives one reply into `reply`: first the shortest of
    // `prefixes` (in rising order) that lets `length` tell the whole reply's length, then the
    // rest. Stops at the deadline, on `cancel`, when the helper ends, or (Broken) when its reply
    // tells no length or a shorter one than already read.
    HelperStep exchange(std::span<const Bytes> request, std::span<const std::size_t> prefixes,
                        const ReplyLength& length, std::vector<std::byte>& reply,
                        std::chrono::steady_clock::time_point deadline, const CancelToken& cancel);

    // The two halves of an exchange, for a request answered by several replies: sends the parts
    // whole; receives until `reply` holds `length` bytes (what it held stays in front). Each stops
    // as exchange does.
    HelperStep send(std::span<const Bytes> request, std::chrono::steady_clock::time_point deadline,
                    const CancelToken& cancel);
    HelperStep receive(std::vector<std::byte>& reply, std::uint64_t length,
                       std::chrono::steady_clock::time_point deadline, const CancelToken& cancel);

    // Ends the helper (killed when asked; otherwise it ends when its input does) and tells how.
    HelperEnd end(bool kill);

    struct Running;

private:
    std::string program_;
    std::unique_ptr<Running> running_;
};

} // namespace tavrix::platform

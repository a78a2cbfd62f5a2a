/*
 * Windows ends of the decoder's channel, on the standard handles. Reads and writes loop in calls
 * of at most kLargestCall bytes, as one call takes only a DWORD count. The time check sums the
 * process's kernel and user time.
 */
#include "decoder/DecoderChannel.h"

#include "platform/WindowsText.h"

#include <windows.h>

#include <algorithm>

namespace tavrix::decoder {

namespace {

constexpr std::uint64_t kProcessorSeconds = 10;
// 1 << 30 keeps each count well inside a DWORD; a 3 GiB request takes three calls.
constexpr DWORD kLargestCall = 1 << 30;
// What a failure names: the program that reads the reply holds the other end.
constexpr const char* kReplyName = "reply to the program";

} // namespace

bool readRequestBytes(std::vector<std::byte>& out) {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    std::size_t done = 0;
    while (done < out.size()) {
        DWORD read = 0;
        const auto wanted =
            static_cast<DWORD>(std::min<std::size_t>(out.size() - done, kLargestCall));
        // A call that reads nothing means the other end has closed, so a short request is never
        // taken as whole.
        if (!ReadFile(input, out.data() + done, wanted, &read, nullptr) || read == 0)
            return false;
        done += read;
    }
    return true;
}

platform::Outcome writeReplyBytes(platform::Bytes bytes) {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), kLargestCall));
        if (!WriteFile(output, bytes.data(), wanted, &written, nullptr) || written == 0)
            return platform::Failure{kReplyName, "cannot be written", platform::lastErrno()};
        // WriteFile may write less than asked; the rest is sent from where it stopped.
        bytes = bytes.subspan(written);
    }
    return {};
}

bool spentItsTime() {
    FILETIME created{};
    FILETIME ended{};
    FILETIME kernel{};
    FILETIME user{};
    // When the times cannot be read, the decoder carries on as if it had time left.
    if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user))
        return false;
    // Joins the two 32-bit halves into one 64-bit count of ticks.
    const auto ticks = [](const FILETIME& time) {
        return (std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
    };
    // In units of 100 nanoseconds.
    return ticks(kernel) + ticks(user) >= kProcessorSeconds * 10'000'000;
}

} // namespace tavrix::decoder

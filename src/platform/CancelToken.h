#pragma once

#include <atomic>

namespace tavrix::platform {

// Asks long work to stop: the window sets it from its thread, the work looks at it between its
// steps and while it waits. Work that is never stopped takes never().
class CancelToken {
public:
    CancelToken() = default;
    CancelToken(const CancelToken&) = delete;
    CancelToken& operator=(const CancelToken&) = delete;

    void cancel() noexcept { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancelled() const noexcept { return cancelled_.load(std::memory_order_relaxed); }

    // A token nobody can cancel.
    static const CancelToken& never() {
        static const CancelToken token;
        return token;
    }

private:
    std::atomic<bool> cancelled_{false};
};

} // namespace tavrix::platform

#pragma once

#include <atomic>
#include <climits>
#include <optional>

namespace tavrix::import {

// Numbers the imports of one run so that their files never share a name. It starts at 0, so
// the first import uses 1. The caller owns it for the whole run and passes it to each import;
// imports on different threads may share it.
class ImportCounter {
public:
    // A counter that goes on after `last`, for a run that must not reuse numbers already in the
    // import folder.
    explicit ImportCounter(int last = 0) : value_(last) {}
    ImportCounter(const ImportCounter& other) : value_(other.value()) {}
    ImportCounter& operator=(const ImportCounter& other) {
        value_.store(other.value());
        return *this;
    }

    int value() const { return value_.load(); }

    // Raises the counter for a new import and gives its number; nothing, and the counter stays,
    // once the largest number is used (a file of that number in the import folder gets there).
    std::optional<int> advance() {
        int last = value_.load();
        do {
            if (last == INT_MAX)
                return std::nullopt;
        } while (!value_.compare_exchange_weak(last, last + 1));
        return last + 1;
    }

private:
    std::atomic<int> value_{0};
};

} // namespace tavrix::import

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrix::platform {

// A reason of the program's own as a text of the language file: its section and key (text that
// lives as long as the program), and the values of its placeholders %1, %2, ...
struct ReasonKey {
    std::string_view section;
    std::string_view key;
    std::vector<std::string> values;
};

// Why a step failed: the file concerned, the reason, and the errno behind it (0 when the reason
// is not a system error). Shown as one line "FILE: REASON". A reason of the program's own may
// name its text in the language file, which the side that shows it looks up; `reason` then holds
// the same in English, for logs and where no language file is at hand.
struct Failure {
    std::string file;
    std::string reason;
    int error = 0;
    std::optional<ReasonKey> text = std::nullopt;

    std::string line() const { return file.empty() ? reason : file + ": " + reason; }
};

// Ends the program with the failure on standard error: a value was taken from a Result that
// holds none, a fault of the caller that must not pass as an empty value.
[[noreturn]] void valueOfFailure(const Failure& failure) noexcept;

// A value or the failure that prevented it.
template <typename T> class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : failure_(std::move(failure)) {}

    bool ok() const { return value_.has_value(); }
    // Only when ok(); otherwise the program ends with the failure.
    T& value() {
        if (!value_)
            valueOfFailure(failure_);
        return *value_;
    }
    const T& value() const {
        if (!value_)
            valueOfFailure(failure_);
        return *value_;
    }
    const Failure& failure() const { return failure_; }

private:
    std::optional<T> value_;
    Failure failure_;
};

// Ends the program: the failure of an outcome that succeeded was asked for, a fault of the
// caller.
[[noreturn]] void failureOfSuccess() noexcept;

// The outcome of a step that yields nothing: success, or the failure that stopped it. It says
// which only when asked (failed()); a dropped outcome is a warning.
class [[nodiscard]] Outcome {
public:
    Outcome() = default; // success
    Outcome(Failure failure) : failure_(std::move(failure)) {}

    bool failed() const { return failure_.has_value(); }
    // Only when failed(); otherwise the program ends.
    const Failure& failure() const {
        if (!failure_)
            failureOfSuccess();
        return *failure_;
    }
    Failure& failure() {
        if (!failure_)
            failureOfSuccess();
        return *failure_;
    }
    const Failure* operator->() const { return &failure(); }
    Failure* operator->() { return &failure(); }

private:
    std::optional<Failure> failure_;
};

// The errno behind an outcome: 0 on success, for code that keeps error codes.
inline int errnoOf(const Outcome& outcome) {
    return outcome.failed() ? outcome->error : 0;
}

// A failure caused by a system call: "WHAT (strerror text)", keeping the errno.
Failure systemFailure(const std::string& file, const std::string& what, int error);
// The same naming its reason as the language file's text `key` of `section` (text that lives as
// long as the program), whose %1 is the system's text and %2, %3, ... the `further` values.
Failure systemFailure(const std::string& file, const std::string& what, int error,
                      std::string_view section, std::string_view key,
                      std::vector<std::string> further = {});

} // namespace tavrix::platform

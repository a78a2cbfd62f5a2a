#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tavrix::platform {

// Why a step failed: the file concerned, the reason, and the errno behind it (0 when the reason
// is not a system error). Shown as one line "FILE: REASON".
struct Failure {
    std::string file;
    std::string reason;
    int error = 0;

    std::string line() const { return file.empty() ? reason : file + ": " + reason; }
};

// A value or the failure that prevented it.
template <typename T> class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : failure_(std::move(failure)) {}

    bool ok() const { return value_.has_value(); }
    T& value() { return *value_; }
    const T& value() const { return *value_; }
    const Failure& failure() const { return failure_; }

private:
    std::optional<T> value_;
    Failure failure_;
};

// The outcome of a step that yields nothing: empty on success.
using Outcome = std::optional<Failure>;

// A failure caused by a system call: "WHAT (strerror text)", keeping the errno.
Failure systemFailure(const std::string& file, const std::string& what, int error);

} // namespace tavrix::platform

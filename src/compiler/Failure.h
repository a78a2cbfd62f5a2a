#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tavrix::compiler {

// Why compiling stopped: the file concerned and the reason, shown as one line "FILE: REASON".
struct Failure {
    std::string file;
    std::string reason;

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

} // namespace tavrix::compiler

/*
 * Backs Result and Outcome with two aborting handlers for misuse, and builds a Failure from an
 * errno, with or without a language-file key.
 */
#include "platform/Result.h"

#include "platform/SystemError.h"

#include <cstdio>
#include <cstdlib>

namespace tavrix::platform {

void valueOfFailure(const Failure& failure) noexcept {
    std::fprintf(stderr, "tavrix: value taken from a failure: %s\n", failure.line().c_str());
    std::abort();
}

void failureOfSuccess() noexcept {
    std::fprintf(stderr, "tavrix: failure taken from a successful outcome\n");
    std::abort();
}

Failure systemFailure(const std::string& file, const std::string& what, int error) {
    return Failure{file, what + " (" + systemErrorText(error) + ")", error};
}

Failure systemFailure(const std::string& file, const std::string& what, int error,
                      std::string_view section, std::string_view key,
                      std::vector<std::string> further) {
    Failure failure = systemFailure(file, what, error);
    // The system's text becomes %1 and the caller's values move up to %2, %3, ...: further {"a"}
    // gives values {text, "a"}.
    further.insert(further.begin(), systemErrorText(error));
    // The English reason from the plain overload stays as it is; only the key is added beside it.
    failure.text = ReasonKey{section, key, std::move(further)};
    return failure;
}

} // namespace tavrix::platform

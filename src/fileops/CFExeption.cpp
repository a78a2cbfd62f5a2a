/*
 * Builds failures either from an errno value, carrying the system's text for it and the number, or
 * from plain text with code 0.
 */
#include "fileops/CFExeption.h"

#include "platform/SystemError.h"

#include <utility>

namespace tavrix::fileops {

CFExeption CFExeption::fromSystemError(int errorNumber) {
    return {platform::systemErrorText(errorNumber), static_cast<std::uint32_t>(errorNumber)};
}

CFExeption CFExeption::fromText(std::string text) {
    return {std::move(text), 0};
}

} // namespace tavrix::fileops

#include "platform/Result.h"

#include "platform/SystemError.h"

namespace tavrix::platform {

Failure systemFailure(const std::string& file, const std::string& what, int error) {
    return Failure{file, what + " (" + systemErrorText(error) + ")", error};
}

} // namespace tavrix::platform

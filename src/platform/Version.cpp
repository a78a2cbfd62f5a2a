/*
 * Returns the two version texts the build supplies as macros, unchanged.
 */
#include "platform/Version.h"

namespace tavrix::platform {

std::string_view programVersion() {
    return TAVRIX_VERSION;
}

std::string_view programMajorMinorVersion() {
    return TAVRIX_VERSION_MAJOR_MINOR;
}

} // namespace tavrix::platform

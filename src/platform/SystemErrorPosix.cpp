/*
 * Turns an errno into the system's message, in the user's locale when one can be made.
 */
#include "platform/SystemError.h"

#include <clocale>
#include <cstring>
#include <locale.h>

namespace tavrix::platform {

std::string systemErrorText(int errorNumber) {
    // Built once, on the first call, from the environment's locale settings (""), and kept for the
    // program's life.
    static const locale_t userLocale = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
    if (userLocale != static_cast<locale_t>(0))
        return strerror_l(errorNumber, userLocale);
    return std::strerror(errorNumber);
}

} // namespace tavrix::platform

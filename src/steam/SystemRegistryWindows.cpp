/*
 * Gives the Windows registry, built once on first call and then shared.
 */
#include "steam/SystemRegistry.h"

#include "platform/WindowsRegistry.h"

namespace tavrix::steam {

const platform::Registry& systemRegistry() {
    static const platform::WindowsRegistry registry;
    return registry;
}

} // namespace tavrix::steam

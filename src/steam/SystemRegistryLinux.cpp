#include "steam/SystemRegistry.h"

#include "steam/SteamRegistry.h"

namespace tavrix::steam {

const platform::Registry& systemRegistry() {
    // Read afresh each time: Steam rewrites its file while it runs.
    thread_local SteamRegistry registry = SteamRegistry::forCurrentUser();
    registry = SteamRegistry::forCurrentUser();
    return registry;
}

} // namespace tavrix::steam

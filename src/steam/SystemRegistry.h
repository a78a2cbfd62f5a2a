#pragma once

#include "platform/Registry.h"

namespace tavrix::steam {

// The registry Steam's keys are read from: Windows' own on Windows; on Linux Steam's registry
// file in the player's home (SteamRegistry).
const platform::Registry& systemRegistry();

} // namespace tavrix::steam

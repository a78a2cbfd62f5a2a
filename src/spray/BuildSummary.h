#pragma once

#include "config/IniFile.h"
#include "spray/SprayBuild.h"

#include <string>

namespace tavrix::spray {

// What the dialog says after a build in which not every picture was installed: the sprays made
// and the pictures that failed, each with its reason. Empty when every picture was installed,
// and when it would only repeat the one box the build showed (one failure, nothing made). A
// stopped build always has one: it says so and names what was made.
std::string buildSummary(const BuildReport& report, const config::IniFile& texts);

} // namespace tavrix::spray

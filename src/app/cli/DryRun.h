#pragma once

#include "config/IniFile.h"
#include "platform/Prompt.h"
#include "spray/SprayBuild.h"

#include <cstdio>

namespace tavrix::app {

// `create --dry-run`: builds nothing, prints to `out` one line "NAME.vtf: W x H, N bytes (limit
// L)" for each spray the request would make, and a failure line for each picture it would
// refuse. Only headers are read. Exit status 0 when every spray would be made within its limit,
// 1 otherwise.
int printDryRun(const spray::BuildRequest& request, bool animated, std::FILE* out,
                platform::Prompt& prompt, const config::IniFile& texts);

} // namespace tavrix::app

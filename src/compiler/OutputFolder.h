#pragma once

#include "platform/Result.h"

#include <string>

namespace tavrix::compiler {

// Makes sure the folder exists: creates it and its missing parents when `create` is set,
// otherwise a missing folder is a failure. An empty folder is the current one.
platform::Outcome prepareFolder(const std::string& folder, bool create);

} // namespace tavrix::compiler

#pragma once

#include "platform/Result.h"

#include <string>

namespace tavrix::platform {

// The user's data folder: $XDG_DATA_HOME when it is an absolute path (the XDG rule: a relative
// one is ignored), otherwise $HOME/.local/share, with the account's home folder when HOME is
// unset. It need not exist yet.
Result<std::string> userDataHome();

} // namespace tavrix::platform

#pragma once

#include "platform/Result.h"

#include <string>
#include <sys/stat.h>

namespace tavrix::platform {

// The check of openRegularFile on a status already read: a folder fails with EISDIR, anything
// else that is not a regular file with EINVAL.
Outcome requireRegularFile(const struct stat& status, const std::string& path);

} // namespace tavrix::platform

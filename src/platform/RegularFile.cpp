/*
 * Builds the two failures that openRegularFile reports, each with an errno and a READERS reason
 * key for its text.
 */
#include "platform/RegularFile.h"

#include <cerrno>

namespace tavrix::platform {

Failure isFolderFailure(const std::string& path) {
    return Failure{path, "is a folder, not a file", EISDIR, ReasonKey{"READERS", "IsFolder", {}}};
}

Failure notRegularFailure(const std::string& path) {
    return Failure{path, "is not a regular file", EINVAL, ReasonKey{"READERS", "NotRegular", {}}};
}

} // namespace tavrix::platform

#pragma once

#include "platform/Result.h"
#include "platform/UniqueFd.h"

#include <string>
#include <utility>

namespace tavrix::platform {

// An advisory lock (flock) on a folder for as long as the object lives. The system drops it with
// the process, so a holder that was killed never blocks the next one, and programs started
// meanwhile do not inherit it.
class FolderLock {
public:
    FolderLock() = default; // holds nothing

    // Takes the lock at once or fails: with EWOULDBLOCK when another holder has it, in this
    // process or another, or with the reason the folder cannot be opened.
    static Result<FolderLock> take(const std::string& folder);

private:
    explicit FolderLock(UniqueFd folder) : folder_(std::move(folder)) {}

    UniqueFd folder_;
};

} // namespace tavrix::platform

#pragma once

#include "platform/NativeFile.h"
#include "platform/Result.h"

#include <string>
#include <utility>

namespace tavrix::platform {

// An advisory lock (flock; LockFileEx on Windows) on a folder for as long as the object lives. The
// system drops it with the process, so a holder that was killed never blocks the next one, and
// programs started meanwhile do not inherit it.
class FolderLock {
public:
    FolderLock() = default; // holds nothing

    // Takes the lock at once or fails: with EWOULDBLOCK when another holder has it, in this
    // process or another, or with the reason the folder cannot be opened.
    static Result<FolderLock> take(const std::string& folder);

private:
    explicit FolderLock(NativeFile folder) : folder_(std::move(folder)) {}

    NativeFile folder_;
};

} // namespace tavrix::platform

#include "build/FileSize.h"

#include "platform/UniqueFd.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace tavrix::build {

platform::Result<std::int64_t> fileSizeOf(const std::string& path) {
    // Opened without waiting, so that a pipe of that name cannot stall the build.
    const platform::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!fd || ::fstat(fd.get(), &status) != 0)
        return platform::systemFailure(path, "cannot be measured", errno);
    if (!S_ISREG(status.st_mode))
        return platform::systemFailure(path, "cannot be measured",
                                       S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    return static_cast<std::int64_t>(status.st_size);
}

} // namespace tavrix::build

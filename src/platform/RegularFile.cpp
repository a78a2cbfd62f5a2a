#include "platform/RegularFile.h"

#include <cerrno>
#include <fcntl.h>

namespace tavrix::platform {

Result<RegularFile> openRegularFile(const std::string& path) {
    RegularFile file{UniqueFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))};
    if (!file.fd)
        return systemFailure(path, "cannot be opened", errno, "READERS", "NotOpened");
    if (::fstat(file.fd.get(), &file.status) != 0)
        return systemFailure(path, "cannot be read", errno, "READERS", "NotRead");
    if (Outcome notRegular = requireRegularFile(file.status, path))
        return *notRegular;
    return file;
}

Outcome requireRegularFile(const struct stat& status, const std::string& path) {
    if (S_ISDIR(status.st_mode))
        return Failure{path, "is a folder, not a file", EISDIR,
                       ReasonKey{"READERS", "IsFolder", {}}};
    if (!S_ISREG(status.st_mode))
        return Failure{path, "is not a regular file", EINVAL,
                       ReasonKey{"READERS", "NotRegular", {}}};
    return std::nullopt;
}

} // namespace tavrix::platform

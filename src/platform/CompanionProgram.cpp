#include "platform/CompanionProgram.h"

#include "platform/FileSystem.h"
#include "platform/OwnProgram.h"
#include "platform/Paths.h"

namespace tavrix::platform {

Result<std::string> companionProgramPath(std::string_view name) {
    const Result<Installation> installation = ownInstallation();
    if (!installation.ok())
        return installation.failure();
    std::string installed = installation.value().program(name);
    if (pathKind(installed) == PathKind::File)
        return installed;
    // A test or benchmark program keeps its companions beside itself, where the build links them.
    const Result<std::string> self = ownProgramPath();
    if (!self.ok())
        return self.failure();
    return joinPath(folderOf(self.value()), name);
}

} // namespace tavrix::platform

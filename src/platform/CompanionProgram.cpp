#include "platform/CompanionProgram.h"

#include "platform/OwnProgram.h"
#include "platform/Paths.h"

namespace tavrix::platform {

Result<std::string> companionProgramPath(std::string_view name) {
    const Result<std::string> self = ownProgramPath();
    if (!self.ok())
        return self.failure();
    return joinPath(folderOf(self.value()), name);
}

} // namespace tavrix::platform

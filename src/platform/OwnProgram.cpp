/*
 * Finds the running program's layout; a process-wide optional set by overrideOwnInstallation comes
 * before the program's own path.
 */
#include "platform/OwnProgram.h"

namespace tavrix::platform {

namespace {

std::optional<Installation>& overridden() {
    static std::optional<Installation> installation;
    return installation;
}

} // namespace

Installation Installation::portableAt(const std::string& folder) {
    // The programs and the defaults both lie in the portable folder itself.
    return {folder, true, folder, folder};
}

Result<Installation> ownInstallation() {
    if (overridden())
        return *overridden();
    const Result<std::string> self = ownProgramPath();
    if (!self.ok())
        return self.failure();
    return installationOf(self.value());
}

void overrideOwnInstallation(std::optional<Installation> installation) {
    overridden() = std::move(installation);
}

} // namespace tavrix::platform

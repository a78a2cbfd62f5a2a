#pragma once

#include "platform/Result.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavrix::platform {

// The full path of the running program's file, links resolved: where its companions lie,
// wherever it was started from.
Result<std::string> ownProgramPath();

// Where the running program's own files lie, found from its own path and nothing else (never the
// current folder, PATH or a settings file). Two layouts:
//  - portable: one folder holds the programs, settings.ini and the work tree convt/, with the
//    texture compiler inside convt/ (the build's program directory, an unpacked bundle);
//  - installed: <prefix>/bin/tavrix, the other programs in <prefix>/libexec/tavrix/ and the
//    defaults a player's folder is made from in <prefix>/share/tavrix/.
struct Installation {
    std::string executableFolder;
    bool portable = false;
    std::string programsFolder;
    std::string defaultsFolder; // the portable folder itself when portable

    // A portable folder, as the build leaves it.
    static Installation portableAt(const std::string& folder);

    // The full path of one of the project's programs ("tavrix-dialog", "vtex", "tavrix-decode"),
    // whether or not it is there.
    std::string program(std::string_view name) const;
};

// The layout around the program file at `executablePath`.
Installation installationOf(const std::string& executablePath);

// The layout around the running program.
Result<Installation> ownInstallation();

// Tests that run the commands inside their own process put a fixture's folder in the running
// program's place; nullopt goes back to the program's own path.
void overrideOwnInstallation(std::optional<Installation> installation);

// Runs the program at `path` (a full path, never searched on PATH) in place of this process,
// with `arguments` (argv[0] first) and the same environment and current
// directory. Returns only when the program could not be started, with the reason.
Failure replaceProcessWith(const std::string& path, std::span<char* const> arguments);

} // namespace tavrix::platform

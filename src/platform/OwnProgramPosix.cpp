/*
 * Locates the running program on Linux-like systems: its path comes from /proc/self/exe, and the
 * files beside it decide between a portable and an installed layout; replaceProcessWith hands the
 * process over with execv.
 */
#include "platform/OwnProgram.h"

#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace tavrix::platform {

namespace {

bool isFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

} // namespace

Result<std::string> ownProgramPath() {
    std::error_code error;
    std::string path = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error)
        return systemFailure("/proc/self/exe", "cannot be read", error.value(), "READERS",
                             "NotRead");
    return path;
}

std::string Installation::program(std::string_view name) const {
    // In a portable folder the compiler sits in the work tree it runs in.
    if (portable && name == "vtex")
        return joinPath(joinPath(programsFolder, "convt"), name);
    return joinPath(programsFolder, name);
}

Installation installationOf(const std::string& executablePath) {
    const std::string folder = folderOf(executablePath);
    // A portable folder needs both settings.ini as a file and convt as a folder; either one alone
    // counts as installed.
    if (pathKind(joinPath(folder, "settings.ini")) == PathKind::File &&
        isFolder(joinPath(folder, "convt")))
        return Installation::portableAt(folder);
    // Programs beside /usr/bin/tavrix would be anybody's: only libexec/tavrix holds ours.
    const std::filesystem::path self(folder);
    // Example: /opt/x/libexec/tavrix gives the prefix /opt/x, while /usr/bin gives /usr, so the
    // programs are looked for in /usr/libexec/tavrix.
    const bool inLibexec =
        self.filename() == "tavrix" && self.parent_path().filename() == "libexec";
    const std::filesystem::path prefix =
        inLibexec ? self.parent_path().parent_path() : self.parent_path();
    return {folder, false, (prefix / "libexec/tavrix").string(),
            (prefix / "share/tavrix").string()};
}

Failure replaceProcessWith(const std::string& path, std::span<char* const> arguments) {
    std::vector<char*> argv(arguments.begin(), arguments.end());
    // execv needs a null-terminated argv and returns only on failure, so reaching the next line
    // means the start failed.
    argv.push_back(nullptr);
    ::execv(path.c_str(), argv.data());
    return systemFailure(path, "cannot be started", errno, "REASONS", "NotStarted");
}

} // namespace tavrix::platform

#include "platform/OwnProgram.h"

#include "platform/CommandLineQuoting.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "platform/WindowsText.h"

#include <cstdlib>
#include <windows.h>

namespace tavrix::platform {

Result<std::string> ownProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return systemFailure("tavrix.exe", "cannot be read", lastErrno(), "READERS", "NotRead");
        if (length < path.size()) {
            path.resize(length);
            std::string utf8 = fromWide(path);
            if (utf8.starts_with("\\\\?\\"))
                utf8.erase(0, 4);
            return utf8;
        }
        path.resize(path.size() * 2);
    }
}

std::string Installation::program(std::string_view name) const {
    const std::string file = std::string(name) + ".exe";
    // In a portable folder the compiler sits in the work tree it runs in.
    if (portable && name == "vtex")
        return joinPath(joinPath(programsFolder, "convt"), file);
    return joinPath(programsFolder, file);
}

// An installed copy keeps all its programs and the defaults a player's folder is made from
// beside tavrix.exe; the player's own folder is %LOCALAPPDATA%\Tavrix (userDataHome).
Installation installationOf(const std::string& executablePath) {
    const std::string folder = folderOf(executablePath);
    if (pathKind(joinPath(folder, "settings.ini")) == PathKind::File &&
        pathKind(joinPath(folder, "convt")) == PathKind::Folder)
        return Installation::portableAt(folder);
    return {folder, false, folder, folder};
}

Failure replaceProcessWith(const std::string& path, std::span<char* const> arguments) {
    // Windows has no exec: the program runs as a child with this one's console and handles, and
    // this process ends with its exit code.
    std::vector<std::string> rest;
    for (std::size_t i = 1; i < arguments.size(); ++i)
        rest.emplace_back(arguments[i]);
    std::wstring line = toWide(windowsCommandLine(path, rest));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(win32Path(path).c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          nullptr, &startup, &process))
        return systemFailure(path, "cannot be started", lastErrno(), "REASONS", "NotStarted");
    ::CloseHandle(process.hThread);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    ::GetExitCodeProcess(process.hProcess, &code);
    std::exit(static_cast<int>(code));
}

} // namespace tavrix::platform

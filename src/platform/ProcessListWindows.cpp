/*
 * Looks for a running process in a Toolhelp snapshot of all processes, comparing each entry's file
 * name without case.
 */
#include "platform/ProcessList.h"

#include "platform/Paths.h"
#include "platform/WindowsText.h"

#include <windows.h>

#include <tlhelp32.h>

namespace tavrix::platform {

Result<bool> isProcessRunning(std::string_view executableName) {
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return systemFailure("Toolhelp", "the process list cannot be read", lastErrno());
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    // Toolhelp names a program with its extension: "vtex" is listed as "vtex.exe".
    const std::string withExtension = std::string(executableName) + ".exe";
    bool found = false;
    // The loop stops at the first match or when Process32NextW reports no more entries.
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more && !found;
         more = ::Process32NextW(snapshot, &entry)) {
        const std::string name = fromWide(entry.szExeFile);
        // Both forms match, so a caller may pass either "vtex" or "vtex.exe".
        found = equalsIgnoringCase(name, executableName) || equalsIgnoringCase(name, withExtension);
    }
    ::CloseHandle(snapshot);
    return found;
}

} // namespace tavrix::platform

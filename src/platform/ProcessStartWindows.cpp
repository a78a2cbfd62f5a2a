/*
 * Starts child programs on Windows with only the given standard handles inherited, no console, and
 * an optional work folder and user token. The handle list lives in an attribute list whose storage
 * is sized by a first query, then initialized, filled, passed through STARTUPINFOEXW and deleted
 * after the start. The caller gets owning handles for the process and its first thread, or an
 * errno.
 */
#include "platform/ProcessStartWindows.h"

#include "platform/CommandLineQuoting.h"
#include "platform/WindowsText.h"

#include <algorithm>
#include <cstddef>

namespace tavrix::platform {

HANDLE openNullDevice(DWORD access) {
    // The handle is made inheritable so that it can be listed among a child's standard streams.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return ::CreateFileW(L"NUL", access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                         OPEN_EXISTING, 0, nullptr);
}

StartedProcess startProcess(const std::string& program, const std::vector<std::string>& arguments,
                            const ProcessStart& start) {
    StartedProcess started;
    SIZE_T size = 0;
    ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<std::byte> storage(size);
    auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
    if (!::InitializeProcThreadAttributeList(attributes, 1, 0, &size)) {
        started.error = lastErrno();
        return started;
    }
    // Only the three standard handles are inherited; a handle given twice is listed once.
    std::vector<HANDLE> inherited;
    // Example: input from NUL, with one pipe for both output and errors, gives a list of two
    // handles.
    for (const HANDLE handle : {start.input, start.output, start.errors}) {
        if (std::find(inherited.begin(), inherited.end(), handle) == inherited.end())
            inherited.push_back(handle);
    }
    ::UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited.data(),
                                inherited.size() * sizeof(HANDLE), nullptr, nullptr);
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = start.input;
    startup.StartupInfo.hStdOutput = start.output;
    startup.StartupInfo.hStdError = start.errors;
    startup.lpAttributeList = attributes;
    const std::wstring path = win32Path(program);
    std::wstring line = toWide(windowsCommandLine(program, arguments));
    // An empty folder becomes a null pointer, so the child starts in this process's current
    // folder.
    const std::wstring folder =
        start.workFolder.empty() ? std::wstring() : toWide(start.workFolder);
    const wchar_t* workFolder = folder.empty() ? nullptr : folder.c_str();
    // No console at all (CREATE_NO_WINDOW would still give each child a hidden one, which Wine
    // starts as a process of its own): the children write only to the handles given.
    const DWORD flags = DETACHED_PROCESS | EXTENDED_STARTUPINFO_PRESENT |
                        CREATE_UNICODE_ENVIRONMENT | (start.suspended ? CREATE_SUSPENDED : 0);
    PROCESS_INFORMATION process{};
    // Inheritance is switched on, but the attribute list limits it to the handles listed above.
    BOOL created = FALSE;
    if (start.token != nullptr)
        created =
            ::CreateProcessAsUserW(start.token, path.c_str(), line.data(), nullptr, nullptr, TRUE,
                                   flags, nullptr, workFolder, &startup.StartupInfo, &process);
    // Where Windows refuses the token, the program starts as this one.
    if (!created)
        created = ::CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, TRUE, flags,
                                   nullptr, workFolder, &startup.StartupInfo, &process);
    // The errno is taken right after the start, before later calls can change the last error.
    started.error = created ? 0 : lastErrno();
    ::DeleteProcThreadAttributeList(attributes);
    // On failure both WinHandles stay null.
    if (created) {
        started.process = WinHandle(process.hProcess);
        started.thread = WinHandle(process.hThread);
    }
    return started;
}

} // namespace tavrix::platform

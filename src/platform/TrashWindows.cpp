#include "platform/Trash.h"

#include "platform/FileSystem.h"
#include "platform/WindowsText.h"

#include <cerrno>
#include <windows.h>

#include <shellapi.h>

namespace tavrix::platform {

Outcome moveToTrash(const std::string& path) {
    if (pathKind(path) != PathKind::File)
        return systemFailure(path, "cannot be moved to the trash",
                             pathKind(path) == PathKind::Missing ? ENOENT : EISDIR, "REASONS",
                             "NotTrashed");
    // The shell wants the plain form of the path (no "\\?\"), ended by two nulls.
    std::wstring from = toWide(path);
    for (wchar_t& c : from) {
        if (c == L'/')
            c = L'\\';
    }
    from.push_back(L'\0');
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    // FOF_ALLOWUNDO puts it in the Recycle Bin. Where the drive has none the shell would delete
    // it for good; FOF_WANTNUKEWARNING makes it ask the player first instead.
    operation.fFlags =
        FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_WANTNUKEWARNING | FOF_NOERRORUI | FOF_SILENT;
    const int result = SHFileOperationW(&operation);
    if (result != 0 || operation.fAnyOperationsAborted)
        return systemFailure(path, "cannot be moved to the trash", result != 0 ? EIO : ECANCELED,
                             "REASONS", "NotTrashed");
    return {};
}

} // namespace tavrix::platform

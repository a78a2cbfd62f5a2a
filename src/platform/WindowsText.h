#pragma once

#include <string>
#include <string_view>

// The Windows build's boundary between the program's UTF-8 text and the UTF-16 of every Win32
// call, and between Win32's error codes and the errno values the program keeps.
namespace tavrix::platform {

std::wstring toWide(std::string_view utf8);
std::string fromWide(std::wstring_view wide);

// A path as a Win32 call takes it: UTF-16, "/" made "\", and an absolute path in its long form
// ("\\?\C:\...", "\\?\UNC\server\share\...") so that no MAX_PATH limit applies.
std::wstring win32Path(const std::string& path);

// The errno value that stands for a Win32 error code in the program's failures, and back: a
// file held open by another program is EBUSY, a lock held elsewhere EWOULDBLOCK.
int errnoFromWin32(unsigned long code);
unsigned long win32FromErrno(int error);

// win32FromErrno gives 0 for an errno that no Win32 code stands for (EISDIR, for one).

// errnoFromWin32 of GetLastError().
int lastErrno();

} // namespace tavrix::platform

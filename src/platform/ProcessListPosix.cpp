/*
 * Looks for a running process by walking the numeric entries of /proc and reading each one's comm
 * file, the short name the kernel keeps for it.
 */
#include "platform/ProcessList.h"

#include "platform/NativeFile.h"
#include "platform/Paths.h"

#include <array>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>

namespace tavrix::platform {

namespace {

std::string processName(const char* pid) {
    const NativeFile comm(
        ::open((std::string("/proc/") + pid + "/comm").c_str(), O_RDONLY | O_CLOEXEC));
    if (!comm)
        return {};
    // One read into 64 bytes takes the name; any longer content would be cut off.
    std::array<std::byte, 64> buffer{};
    const std::int64_t n = comm.readSome(buffer);
    // A process that is gone since the listing, or a failed read, yields an empty name.
    if (n <= 0)
        return {};
    std::string name(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(n));
    if (name.ends_with('\n'))
        name.pop_back();
    return name;
}

} // namespace

Result<bool> isProcessRunning(std::string_view executableName) {
    const std::unique_ptr<DIR, int (*)(DIR*)> processes(::opendir("/proc"), ::closedir);
    if (!processes)
        return systemFailure("/proc", "the process list cannot be read", errno);
    while (const dirent* entry = ::readdir(processes.get())) {
        const std::string_view name = entry->d_name;
        // Only all-digit entries are processes; others, such as self or sys, are skipped.
        if (name.empty() || name.find_first_not_of("0123456789") != std::string_view::npos)
            continue;
        if (equalsIgnoringCase(processName(entry->d_name), executableName))
            return true;
    }
    return false;
}

} // namespace tavrix::platform

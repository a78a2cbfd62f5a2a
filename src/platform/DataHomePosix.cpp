/*
 * Finds the user's data folder on POSIX systems. An absolute XDG_DATA_HOME is used as it is;
 * otherwise ".local/share" is joined below HOME, or below the password entry's home folder when
 * HOME is unset or empty.
 */
#include "platform/DataHome.h"

#include "platform/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace tavrix::platform {

namespace {

std::string accountHome() {
    // A fixed 16 KiB buffer; an entry that does not fit makes the lookup fail, and the home folder
    // then reads as empty.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    return found->pw_dir;
}

} // namespace

Result<std::string> userDataHome() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/')
        return std::string(data);
    const char* homeVariable = std::getenv("HOME");
    // An empty HOME counts as unset.
    const std::string home = homeVariable && homeVariable[0] ? homeVariable : accountHome();
    if (home.empty())
        return Failure{"HOME", "is not set, and the account has no home folder", ENOENT,
                       ReasonKey{"REASONS", "NoHome", {}}}; // as the language file names it
    // With HOME at /home/a the result is /home/a/.local/share.
    return joinPath(joinPath(home, ".local"), "share");
}

} // namespace tavrix::platform

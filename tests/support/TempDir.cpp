/*
 * Test helpers for temporary folders, files, output capture and scoped process state. TempDir
 * makes a unique folder with mkdtemp and removes it with everything inside. The Scoped classes
 * each change one piece of process-wide state in their constructor (an environment variable, the
 * working directory, the program's own installation) and set it back in their destructor.
 */
#include "TempDir.h"

#include "platform/FileStamp.h"
#include "platform/OwnProgram.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <thread>

namespace tavrix::testing {

namespace fs = std::filesystem;

TempDir::TempDir() : TempDir(fs::temp_directory_path()) {}

TempDir::TempDir(const fs::path& under) {
    std::string pattern = (under / "tavrix-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so `pattern` then holds the new folder's name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Gives the owner full rights on every entry first, so remove_all can enter and delete
        // folders a test made read-only; symlinks are skipped, since changing them would change
        // their targets instead.
        if (!it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    // Errors go into ec, so the destructor never throws.
    fs::remove_all(path_, ec);
}

std::string TempDir::file(std::string_view relative) const {
    return (path_ / fs::path(relative)).string();
}

bool onSameFileSystem(const fs::path& a, const fs::path& b) {
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

fs::path otherFileSystem(const fs::path& path) {
    std::error_code ec;
    // /dev/shm is returned only when it is a folder on a different device from `path`; otherwise
    // the result is the empty path.
    if (fs::is_directory("/dev/shm", ec) && !onSameFileSystem("/dev/shm", path))
        return "/dev/shm";
    return {};
}

std::vector<std::string> entryNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void writeFile(const fs::path& path, std::string_view content) {
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
    // trunc replaces any earlier content; the parent folders were made first.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

void writeFile(const fs::path& path, const std::vector<unsigned char>& content) {
    writeFile(path,
              std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void waitUntilFileClockPasses(const fs::path& path) {
    const std::int64_t changed = platform::fileStamp(path.string()).value().changed;
    // Waits until the file clock reads past the file's change stamp, so anything changed after
    // this call gets a later stamp than the file.
    while (platform::fileClockNow() <= changed)
        std::this_thread::yield();
}

std::string captureOutput(const std::function<void(std::FILE*)>& write) {
    std::FILE* out = std::tmpfile();
    if (!out)
        throw std::runtime_error("tmpfile failed");
    write(out);
    // The stream is rewound to read back what `write` put into it.
    std::rewind(out);
    std::string output;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, out))
        output.append(buffer, n);
    std::fclose(out);
    return output;
}

ScopedEnv::ScopedEnv(const char* name, const std::string& value) : name_(name) {
    const char* old = std::getenv(name);
    hadValue_ = old != nullptr;
    if (old)
        oldValue_ = old;
    // The last argument, 1, overwrites any current value.
    setenv(name, value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
    // A variable that was unset before is removed again rather than left empty.
    if (hadValue_)
        setenv(name_.c_str(), oldValue_.c_str(), 1);
    else
        unsetenv(name_.c_str());
}

ScopedCurrentDir::ScopedCurrentDir(const fs::path& dir) : previous_(fs::current_path()) {
    fs::current_path(dir);
}

ScopedCurrentDir::~ScopedCurrentDir() {
    std::error_code ec;
    // Errors go into ec, so restoring a folder that has gone away does not throw from the
    // destructor.
    fs::current_path(previous_, ec);
}

ScopedInstallation::ScopedInstallation(const fs::path& dir) {
    platform::overrideOwnInstallation(platform::Installation::portableAt(dir.string()));
}

ScopedInstallation::~ScopedInstallation() {
    // Clears the override rather than restoring an earlier one.
    platform::overrideOwnInstallation(std::nullopt);
}

} // namespace tavrix::testing

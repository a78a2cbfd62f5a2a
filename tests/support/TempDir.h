#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::testing {

// A fresh folder under the system's temporary folder, removed with everything in it (write
// bits restored first) when the object goes.
class TempDir {
public:
    TempDir();
    // Below another folder than the system's temporary folder: /dev/shm gives one on another
    // file system.
    explicit TempDir(const std::filesystem::path& under);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    // path / relative, as a string.
    std::string file(std::string_view relative) const;

private:
    std::filesystem::path path_;
};

// True when both paths lie on one file system (links followed).
bool onSameFileSystem(const std::filesystem::path& a, const std::filesystem::path& b);

// A folder on another file system than `path` (/dev/shm), for moves that must copy; empty when
// the machine has none.
std::filesystem::path otherFileSystem(const std::filesystem::path& path);

// The names of a folder's entries, sorted.
std::vector<std::string> entryNames(const std::filesystem::path& folder);

// Writes bytes (or text) to a file, creating its folders.
void writeFile(const std::filesystem::path& path, std::string_view content);
void writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& content);
std::string readFile(const std::filesystem::path& path);

// Returns once the file system's clock has moved past the file's last change, so that a reader
// that keeps the file's text in memory may trust its stamp from then on (one step of that clock
// at most).
void waitUntilFileClockPasses(const std::filesystem::path& path);

// Runs `write` with a temporary file as its output stream and gives back what it wrote there.
std::string captureOutput(const std::function<void(std::FILE*)>& write);

// Sets an environment variable for the life of the object and restores it afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    bool hadValue_;
    std::string oldValue_;
};

// Changes the current directory for the life of the object.
class ScopedCurrentDir {
public:
    explicit ScopedCurrentDir(const std::filesystem::path& dir);
    ~ScopedCurrentDir();
    ScopedCurrentDir(const ScopedCurrentDir&) = delete;
    ScopedCurrentDir& operator=(const ScopedCurrentDir&) = delete;

private:
    std::filesystem::path previous_;
};

// Makes `dir` the portable folder of the running program for the life of the object, as if the
// program lay there: the commands run in the test's own process find their program directory and
// compiler there.
class ScopedInstallation {
public:
    explicit ScopedInstallation(const std::filesystem::path& dir);
    ~ScopedInstallation();
    ScopedInstallation(const ScopedInstallation&) = delete;
    ScopedInstallation& operator=(const ScopedInstallation&) = delete;
};

} // namespace tavrix::testing

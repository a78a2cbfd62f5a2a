/*
 * Runs a test program as a child process and gathers its results. runProgram forks; the child, in
 * runChild, points standard output and error at scratch files or /dev/null, moves to the work
 * folder and execs the program. The parent waits for it, and takeFile reads each scratch file back
 * and deletes it. findOnPath, which finds a program on PATH, and childrenProcessorMs, which gives
 * the processor time of ended children, stand apart from that path.
 */
#include "ChildProcess.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tavrix::testing {

namespace {

// Reading and then removing means each scratch file serves exactly one run.
std::string takeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    return text;
}

// In the temporary folder the environment names (TMPDIR), as every scratch file of the tests.
std::string scratchFile() {
    // mkstemp makes the file with a unique name; it is closed here and reopened by path in the
    // child.
    std::string pattern = (std::filesystem::temp_directory_path() / "tavrix-run-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd >= 0)
        close(fd);
    return pattern;
}

[[noreturn]] void runChild(const std::string& program, const std::vector<std::string>& arguments,
                           const std::string& workDir, const std::string& outPath,
                           const std::string& errPath) {
    // Without O_CREAT these opens rely on the files scratchFile already made, or on /dev/null.
    const int out = open(outPath.c_str(), O_WRONLY | O_TRUNC);
    const int err = open(errPath.c_str(), O_WRONLY | O_TRUNC);
    // Any failure to set up redirection or the work folder exits with 127, the same code as a
    // failed exec.
    if (out < 0 || err < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0 ||
        chdir(workDir.c_str()) != 0)
        _exit(127);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // execv does not search PATH, so `program` must be a path to the file.
    execv(program.c_str(), argv.data());
    _exit(127);
}

} // namespace

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workDir, bool capture) {
    const std::string outPath = capture ? scratchFile() : "/dev/null";
    const std::string errPath = capture ? scratchFile() : "/dev/null";
    ProgramRun run;
    const pid_t child = fork();
    if (child == 0)
        runChild(program, arguments, workDir, outPath, errPath);
    int status = 0;
    // exitCode stays -1 when fork fails, waitpid fails or the child is ended by a signal.
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    if (capture) {
        run.out = takeFile(outPath);
        run.err = takeFile(errPath);
    }
    return run;
}

std::string findOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        // An empty PATH entry stands for the current folder.
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

double childrenProcessorMs() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    // User time plus system time, both turned from seconds and microseconds into ms.
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace tavrix::testing

#pragma once

#include <string>
#include <vector>

namespace tavrix::testing {

struct ProgramRun {
    int exitCode = -1; // -1 when it could not start or did not exit normally
    std::string out;
    std::string err;
};

// Runs the program with the arguments in `workDir` and waits for it. With `capture` its
// standard output and error are collected; without, they are discarded.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workDir, bool capture = true);

// The full path of a program found on PATH; empty when there is none.
std::string findOnPath(const std::string& name);

// Processor time of the ended child processes so far, in ms: on a busy machine wall time
// measures the neighbours as much as the programs.
double childrenProcessorMs();

} // namespace tavrix::testing

/*
 * Runs the texture compiler as a child process in the convt work tree and turns how it ended into
 * an Outcome. runTextureCompiler splits the parameter string into arguments and collects only the
 * child's error output. It then calls the other-compiler wait before judging the result, so no
 * build goes on while another vtex may still write into the tree. A clean exit gives an empty
 * Outcome. A cancel, time-out, signal, start failure or non-zero exit each gives a keyed failure
 * with a default English reason.
 */
#include "spray/TextureCompiler.h"

#include "config/ReaderTexts.h"
#include "platform/ChildProcess.h"
#include "platform/Paths.h"
#include "platform/ProcessList.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace tavrix::spray {

namespace {

// The compiler's error output kept for its reason, which is its last line: a compiler that
// writes more is ended.
constexpr std::uint64_t kKeptErrorOutput = 4 * 1024 * 1024;

// The wait for other compilers: 15 ms between looks, given up after 2500 ms.
constexpr std::chrono::milliseconds kOtherCompilerPoll{15};
constexpr int kOtherCompilerLimitMs = 2500;

std::vector<std::string> splitAtBlanks(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t pos = 0;
    // Runs of blanks give no empty arguments and a blank always splits: "-a  b" gives "-a" and
    // "b".
    while ((pos = text.find_first_not_of(' ', pos)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        parts.emplace_back(text.substr(pos, end - pos));
        pos = end;
    }
    return parts;
}

// "did not finish within 3 seconds", in whole seconds where the limit is.
platform::Failure timedOut(std::chrono::milliseconds limit) {
    // 120000 ms divides by 1000 and reads "120 seconds"; 2500 ms does not and reads "2500 ms".
    const bool seconds = limit.count() % 1000 == 0;
    const std::string number = std::to_string(seconds ? limit.count() / 1000 : limit.count());
    return seconds
               ? config::keyedFailure(
                     {}, config::lang::kReasonCompilerTimedOut,
                     "the texture compiler did not finish within %1 seconds and was stopped",
                     {number})
               : config::keyedFailure(
                     {}, config::lang::kReasonCompilerTimedOutMs,
                     "the texture compiler did not finish within %1 ms and was stopped", {number});
}

std::string lastLine(const std::string& text) {
    // Trailing line ends and blanks are skipped, so "x\nlast line\r\n" gives "last line". Text of
    // blanks alone gives empty.
    std::size_t end = text.find_last_not_of("\r\n \t");
    if (end == std::string::npos)
        return {};
    const std::size_t start = text.find_last_of('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end + 1 - (start == std::string::npos ? 0 : start + 1));
}

// The compiler's line "vtex: FILE: REASON" as a failure of that file; its files are the work
// tree's, named as they were passed, so that a build can name the user's picture instead.
platform::Failure compilerSaid(std::string_view line) {
    const std::string caption = std::string(kCompilerName) + ": ";
    if (line.starts_with(caption))
        line.remove_prefix(caption.size());
    const std::size_t colon = line.find(": ");
    // Only a file starting "hl2/" is split off. "hl2/materialsrc/animated/spray.tga: cannot load"
    // gives that path as the file and "cannot load" as the reason. Any other line is the whole
    // reason, with no file.
    if (line.starts_with("hl2/") && colon != std::string_view::npos)
        return {std::string(line.substr(0, colon)), std::string(line.substr(colon + 2))};
    return {{}, std::string(line)};
}

platform::Failure compilerFailure(const platform::ChildEnd& end) {
    const std::string line =
        lastLine(std::string(reinterpret_cast<const char*>(end.output.data()), end.output.size()));
    // The signal is checked before the output, so a signalled compiler's last line never becomes
    // the reason.
    if (end.kind == platform::ChildEnd::Kind::Signalled)
        return config::keyedFailure({}, config::lang::kReasonCompilerSignal,
                                    "the texture compiler was ended by signal %1 (%2)",
                                    {std::to_string(end.code), end.signalName});
    if (!line.empty())
        return compilerSaid(line);
    return config::keyedFailure({}, config::lang::kReasonCompilerExitStatus,
                                "the texture compiler failed with exit status %1",
                                {std::to_string(end.code)});
}

platform::Failure notStarted(std::string file, int error) {
    return config::keyedSystemFailure(std::move(file), config::lang::kReasonCompilerNotStarted,
                                      "the texture compiler cannot be started", error);
}

// True only when a compiler is seen: a process list that cannot be read shows none to wait for.
bool otherCompilerSeen() {
    const platform::Result<bool> running = platform::isProcessRunning(kCompilerName);
    // A process list that cannot be read counts as no compiler running, so the wait ends at once
    // instead of blocking.
    return running.ok() && running.value();
}

} // namespace

void waitWhileOtherCompilersRun(const platform::CancelToken& cancel) {
    int elapsedMs = 0;
    bool keepWaiting = true;
    bool running = otherCompilerSeen();
    // The limit is checked after each sleep. The 167th 15 ms sleep brings elapsedMs to 2505, past
    // 2500, which ends the loop.
    while (running && keepWaiting && !cancel.cancelled()) {
        std::this_thread::sleep_for(kOtherCompilerPoll);
        elapsedMs += static_cast<int>(kOtherCompilerPoll.count());
        keepWaiting = elapsedMs <= kOtherCompilerLimitMs;
        running = otherCompilerSeen();
    }
}

platform::Outcome runTextureCompiler(const std::string& program,
                                     const std::string& programDirectory,
                                     std::string_view parameters, std::chrono::milliseconds limit,
                                     const platform::CancelToken& cancel,
                                     OtherCompilerWait otherCompilers) {
    platform::ChildSetup setup;
    setup.workFolder = platform::joinPath(programDirectory, "convt");
    setup.collect = platform::ChildSetup::Collect::Errors;
    const platform::Result<platform::ChildEnd> end = platform::runForOutput(
        program, splitAtBlanks(parameters), limit, cancel, kKeptErrorOutput, setup);
    // A child that could not be started returns here and skips the wait for other compilers.
    if (!end.ok())
        return notStarted(program, end.failure().error);
    // The wait runs whatever the child's end, before that end is judged. When the token is set,
    // its loop does not run.
    otherCompilers(cancel);
    switch (end.value().kind) {
    case platform::ChildEnd::Kind::Cancelled:
        return config::keyedFailure({}, config::lang::kReasonCompilerStopped,
                                    "the texture compiler was stopped");
    case platform::ChildEnd::Kind::TimedOut:
        return timedOut(limit);
    case platform::ChildEnd::Kind::Exited:
        if (end.value().code == 0)
            return {};
        break;
    // A non-zero exit, a signal and any other end are all described by compilerFailure.
    default:
        break;
    }
    return compilerFailure(end.value());
}

} // namespace tavrix::spray

/*
 * Decodes a picture in a separate companion program and turns the way that program ended into
 * either the decoded image or a failure naming the path. decodeApart locates the program and runs
 * it with the needed width, height and path as arguments. The run is bounded by a time limit, a
 * cancel token and a cap on output size. outcome then maps the ending: a signal, a time-out,
 * cancellation or excess output becomes a failure, and a normal exit's output is parsed by
 * readDecoderReply.
 */
#include "build/PictureDecoder.h"

#include "build/DecoderReply.h"
#include "platform/ChildProcess.h"
#include "platform/CompanionProgram.h"

#include <cstring>

namespace tavrix::build {

namespace {

constexpr std::string_view kCannotRead = "the picture cannot be read: its decoder ";

platform::Failure decoderFailure(const std::string& path, const std::string& what) {
    return {path, std::string(kCannotRead) + what};
}

std::string secondsText(std::chrono::milliseconds limit) {
    // Rounds up to whole seconds: 1500 ms gives (1500 + 999) / 1000 = 2 seconds, and 1000 ms gives
    // 1.
    return std::to_string((limit.count() + 999) / 1000) + " seconds";
}

platform::Result<compiler::Image> outcome(const platform::ChildEnd& end, const std::string& path,
                                          std::chrono::milliseconds limit) {
    using Kind = platform::ChildEnd::Kind;
    switch (end.kind) {
    case Kind::Signalled:
        return decoderFailure(path, "stopped on signal " + std::to_string(end.code) + " (" +
                                        ::strsignal(end.code) + ")");
    case Kind::TimedOut:
        return decoderFailure(path,
                              "did not finish within " + secondsText(limit) + " and was stopped");
    case Kind::Cancelled:
        // Cancellation is reported without the "its decoder" prefix, since the decoder did not
        // fail.
        return platform::Failure{path, "the picture's decoding was stopped"};
    case Kind::TooMuchOutput:
        return decoderFailure(path, "gave back more than a picture");
    case Kind::Exited:
        break;
    }
    // An exit with no output is a failure whatever its status. Any output, even after a nonzero
    // status, is left to readDecoderReply to judge.
    if (end.output.empty())
        return decoderFailure(path, "ended with status " + std::to_string(end.code) +
                                        " and gave back nothing");
    return readDecoderReply(end.output, path);
}

} // namespace

platform::Result<compiler::Image> decodeApart(const std::string& path, NeededSize needed,
                                              const platform::CancelToken& cancel,
                                              std::chrono::milliseconds limit) {
    const platform::Result<std::string> program = platform::companionProgramPath(kDecoderProgram);
    if (!program.ok())
        return platform::Failure{path, "the picture decoder cannot be found: " +
                                           program.failure().line()};
    const platform::Result<platform::ChildEnd> end = platform::runForOutput(
        program.value(), {std::to_string(needed.width), std::to_string(needed.height), path}, limit,
        cancel, largestDecoderReply());
    if (!end.ok())
        return platform::Failure{path, "the picture decoder " + end.failure().line()};
    return outcome(end.value(), path, limit);
}

} // namespace tavrix::build

// A video clip imported as a player meets it: the whole `tavrix import-gif` process on a
// 10-second 1080p H.264 clip (50 frames at 5 a second) against ffmpeg's own
// `ffmpeg -i clip -vf fps=5,scale=512:-1 frame%03d.png` in the same run (goal: under 1.5 times),
// and the peak memory of a 4K clip's import, the decoder's included (goal: under 300 MB). The
// clips are made by ffmpeg when it is installed; without it the benchmarks say so and skip.
#include "ChildProcess.h"
#include "TempDir.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

bool haveFfmpeg() {
    return std::system("command -v ffmpeg >/dev/null 2>&1") == 0;
}

// A scratch program directory with a portable copy of the program and its decoder.
struct Scratch {
    Scratch() {
        fs::create_directories(imports());
        fs::create_directories(path / "home/.local/share/Steam/steamapps");
        tavrix::testing::writeFile(path / "settings.ini", "[DEBUG]\n");
        tavrix::testing::writeFile(path / "language.ini", "[ERROR]\n");
        fs::copy_file(TAVRIX_PROGRAM, path / "tavrix");
        fs::copy_file(TAVRIX_DECODER, path / "tavrix-decode");
    }
    fs::path imports() const { return path / "convt" / "imports"; }
    void empty() const {
        for (const auto& entry : fs::directory_iterator(imports()))
            fs::remove(entry.path());
    }
    // A test pattern clip of `seconds` at 30 frames a second, made once.
    std::string clip(const std::string& size, int seconds) const {
        const fs::path made = path / ("clip-" + size + ".mp4");
        const std::string command = "ffmpeg -v error -y -f lavfi -i testsrc2=size=" + size +
                                    ":rate=30 -t " + std::to_string(seconds) +
                                    " -c:v libx264 -preset veryfast -pix_fmt yuv420p '" +
                                    made.string() + "'";
        if (!fs::exists(made) && std::system(command.c_str()) != 0)
            return {};
        return made.string();
    }
    bool import(const std::string& clip) const {
        empty();
        return tavrix::testing::runProgram((path / "tavrix").string(), {"import-gif", clip},
                                           path.string(), false)
                   .exitCode == 0;
    }
    tavrix::testing::TempDir folder;
    fs::path path{folder.path()};
};

double seconds(const auto& run, bool& ok) {
    const auto start = std::chrono::steady_clock::now();
    ok = run() && ok;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The time is ours, the best of three; "times_ffmpeg" is ours over ffmpeg's best.
void BM_ImportClipAgainstFfmpeg(benchmark::State& state) {
    if (!haveFfmpeg()) {
        state.SetLabel("skipped: ffmpeg is not installed");
        for (auto _ : state) {
        }
        return;
    }
    const Scratch scratch;
    const tavrix::testing::ScopedEnv home("HOME", (scratch.path / "home").string());
    const std::string clip = scratch.clip("1920x1080", 10);
    const fs::path peer = scratch.path / "peer";
    fs::create_directories(peer);
    const std::string ffmpeg = "ffmpeg -v error -y -i '" + clip + "' -vf fps=5,scale=512:-1 '" +
                               (peer / "frame%03d.png").string() + "'";
    for (auto _ : state) {
        bool ok = !clip.empty();
        double ours = 1e9;
        double theirs = 1e9;
        for (int round = 0; round < 3; ++round) {
            ours = std::min(ours, seconds([&] { return scratch.import(clip); }, ok));
            theirs =
                std::min(theirs, seconds([&] { return std::system(ffmpeg.c_str()) == 0; }, ok));
        }
        if (!ok)
            state.SkipWithError("a run failed");
        state.SetIterationTime(ours);
        state.counters["best_ms"] = ours * 1e3;
        state.counters["ffmpeg_ms"] = theirs * 1e3;
        state.counters["times_ffmpeg"] = ours / theirs;
        std::size_t frames = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(scratch.imports()))
            ++frames;
        state.counters["frames"] = static_cast<double>(frames);
    }
}
BENCHMARK(BM_ImportClipAgainstFfmpeg)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The largest resident size of the processes a child of ours waited for while it imported the
// clip: the program and its decoder, and not ffmpeg, which made the clip. -1 when it failed.
long peakOfImport(const Scratch& scratch, const std::string& clip) {
    int report[2];
    if (::pipe(report) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        rusage usage{};
        long peak = scratch.import(clip) && ::getrusage(RUSAGE_CHILDREN, &usage) == 0
                        ? usage.ru_maxrss
                        : -1;
        (void)!::write(report[1], &peak, sizeof peak);
        ::_exit(0);
    }
    ::close(report[1]);
    long peak = -1;
    if (child < 0 || ::read(report[0], &peak, sizeof peak) != sizeof peak)
        peak = -1;
    ::close(report[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return peak;
}

// The largest resident size of the program and its decoder, which it waits for, while a 4K clip
// is imported.
void BM_PeakMemoryOf4kClip(benchmark::State& state) {
    if (!haveFfmpeg()) {
        state.SetLabel("skipped: ffmpeg is not installed");
        for (auto _ : state) {
        }
        return;
    }
    const Scratch scratch;
    const tavrix::testing::ScopedEnv home("HOME", (scratch.path / "home").string());
    const std::string clip = scratch.clip("3840x2160", 3);
    for (auto _ : state) {
        const long peakKb = clip.empty() ? -1 : peakOfImport(scratch, clip);
        if (peakKb < 0)
            state.SkipWithError("the import failed");
        state.counters["peak_mb"] = static_cast<double>(peakKb) / 1024;
    }
}
BENCHMARK(BM_PeakMemoryOf4kClip)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

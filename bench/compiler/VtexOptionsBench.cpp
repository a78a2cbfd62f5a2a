// What vtex's options cost a 512 x 512 spray against a plain one, each through the whole vtex
// process, alternating in the same run, compared on the fastest run of each (on a shared machine
// the fairest figure) and on processor time:
// - a fading spray (the far picture from the first level below the full size, the most work a
//   fade can add): goal within 1.3 times the plain one;
// - the sharp and the opaque formats: goal within 1.05 times the standard one.
#include "ChildProcess.h"
#include "SyntheticPictures.h"
#include "TargaBytes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

constexpr int kSide = 512;
constexpr double kFadeGoal = 1.3;
constexpr double kFormatGoal = 1.05;

// A work folder laid out like convt with the near and the far picture, removed at exit.
struct Workload {
    fs::path root;

    Workload() {
        std::string pattern = (fs::temp_directory_path() / "tavrix-fade-bench-XXXXXX").string();
        root = mkdtemp(pattern.data());
        const fs::path source = root / "hl2/materialsrc/animated";
        fs::create_directories(source);
        write(source / "spray.tga", tavrix::testing::photoPicture(kSide, kSide, true));
        write(source / "far.tga", tavrix::testing::animationFrame(kSide, 7));
    }
    ~Workload() { fs::remove_all(root); }

    static void write(const fs::path& path, const tavrix::compiler::Image& picture) {
        std::ofstream(path, std::ios::binary)
            << tavrix::testing::targaBytes(picture, tavrix::testing::TargaOrigin::BottomLeft);
    }
};

double childCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The fastest wall time and the total processor time of one kind of build.
struct Timing {
    double bestMs = 0;
    double cpuMs = 0;
    int runs = 0;

    // Runs vtex once; false when it failed.
    bool run(const Workload& work, const std::vector<std::string>& options) {
        std::vector<std::string> arguments = {"-nopause", "-mkdir", "-shader",
                                              "LightmappedGeneric"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back("hl2\\materialsrc\\animated\\spray.tga");
        const double cpu = childCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        const auto result =
            tavrix::testing::runProgram(TAVRIX_VTEX, arguments, work.root.string(), false);
        const double ms =
            1000 * std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpuMs += 1000 * (childCpuSeconds() - cpu);
        bestMs = runs == 0 ? ms : std::min(bestMs, ms);
        ++runs;
        return result.exitCode == 0;
    }
    double meanCpuMs() const { return runs == 0 ? 0 : cpuMs / runs; }
};

Timing plain;
Timing fading;
Timing sharp;
Timing opaque;

void BM_FadingAgainstPlainSpray(benchmark::State& state) {
    static const Workload work;
    for (auto _ : state) {
        if (!plain.run(work, {}) ||
            !fading.run(work,
                        {"-fade", "hl2\\materialsrc\\animated\\far.tga", "-fadelevel", "1"}) ||
            !sharp.run(work, {"-format", "sharp"}) || !opaque.run(work, {"-format", "opaque"})) {
            state.SkipWithError("vtex failed");
            return;
        }
    }
    state.counters["plain_best_ms"] = plain.bestMs;
    state.counters["fading_best_ms"] = fading.bestMs;
    state.counters["ratio"] = fading.bestMs / plain.bestMs;
    state.counters["sharp_ratio"] = sharp.bestMs / plain.bestMs;
    state.counters["opaque_ratio"] = opaque.bestMs / plain.bestMs;
}

// One line for an option's timing against the plain spray's.
void report(const char* name, const Timing& timing, double goal) {
    const double wall = timing.bestMs / plain.bestMs;
    const double cpu = timing.meanCpuMs() / plain.meanCpuMs();
    std::printf("  %s best %.1f ms, processor %.1f ms: within %.2f times plain: %s (best run "
                "%.2f, processor time %.2f)\n",
                name, timing.bestMs, timing.meanCpuMs(), goal,
                wall <= goal && cpu <= goal ? "yes" : "NO", wall, cpu);
}

BENCHMARK(BM_FadingAgainstPlainSpray)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (plain.runs > 0 && opaque.runs > 0) {
        std::printf("\n%d x %d spray through vtex, %d runs each: plain best %.1f ms, processor "
                    "%.1f ms\n",
                    kSide, kSide, plain.runs, plain.bestMs, plain.meanCpuMs());
        report("fading", fading, kFadeGoal);
        report("sharp", sharp, kFormatGoal);
        report("opaque", opaque, kFormatGoal);
    }
    return 0;
}

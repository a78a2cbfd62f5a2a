// `tavrix create` end to end, as a user runs it, against its parts: the texture compiler alone on
// the very Targa files the build writes, and the decoding of the pictures. Workloads: 20 single
// sprays from 256 x 256 photos, and one animation of 30 frames of 128 x 128.
#include "ChildProcess.h"
#include "FreeImageFiles.h"
#include "SprayTree.h"
#include "SyntheticPictures.h"
#include "TempDir.h"
#include "picture/FramePicture.h"
#include "platform/FileWriting.h"
#include "sizing/SpraySizeRules.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

constexpr int kSinglePhotos = 20;
constexpr int kAnimationFrames = 30;
constexpr const char* kSource = "hl2/materialsrc/animated";

// Throws instead of returning a status, so a picture that cannot be encoded or written stops the
// Workload from being built rather than leaving the benchmarks to run on missing files.
void writePicture(const fs::path& path, const tavrix::compiler::Image& image) {
    fs::create_directories(path.parent_path());
    const auto bytes = tavrix::testing::encodePicture(image, path.string());
    if (!bytes.ok() || tavrix::platform::writeFileAtomically(path.string(), bytes.value()).failed())
        throw std::runtime_error("cannot write " + path.string());
}

// The Targa file the build writes for a picture, at `side` or the picture's own mapped size.
void prepareTarga(const std::string& picture, const fs::path& targa, int side = 0) {
    auto image = tavrix::picture::loadFrameImage(picture);
    if (!image.ok())
        throw std::runtime_error(image.failure().line());
    // With `side` left at 0, width and height are each mapped by powerOfTwoSize on their own, so
    // the Targa takes the picture's mapped size; a positive `side` forces a square of that side.
    const int width = side > 0 ? side : tavrix::sizing::powerOfTwoSize(image.value().width);
    const int height = side > 0 ? side : tavrix::sizing::powerOfTwoSize(image.value().height);
    fs::create_directories(targa.parent_path());
    if (tavrix::picture::writeFrameTarga(image.value(), width, height, targa.string()).failed())
        throw std::runtime_error("cannot write " + targa.string());
}

// A program directory with the real compiler, a Steam tree under its own HOME, the pictures,
// and work folders holding the Targa files for the compiler alone; removed at exit.
struct Workload {
    tavrix::testing::TempDir folder;
    fs::path root{folder.path()};
    fs::path program;
    std::vector<std::string> photos;
    std::vector<std::string> frames;

    // The steps share `root`: the program and the Steam tree are prepared first, then HOME is set
    // in this process, so every child started later by runProgram inherits it and finds the Steam
    // tree under root/home.
    Workload() {
        program = root / "program";
        tavrix::testing::preparePortableProgram(program, TAVRIX_PROGRAM);
        const fs::path home = root / "home";
        tavrix::testing::prepareSteamTree(home);
        setenv("HOME", home.c_str(), 1);

        for (int i = 0; i < kSinglePhotos; ++i) {
            const fs::path photo = root / "photos" / ("photo" + std::to_string(i) + ".png");
            auto image = tavrix::testing::photoPicture(256, 256, i % 2 == 0);
            image.pixel(i, i)[0] ^= 0xFF; // every photo its own
            writePicture(photo, image);
            photos.push_back(photo.string());
            // Each photo's Targa goes to a folder of its own, single/<i>, because every one is
            // named spray.tga under the same source path; BM_VtexSingleSprays runs the compiler
            // once in each folder.
            prepareTarga(photo, root / "single" / std::to_string(i) / kSource / "spray.tga");
        }
        for (int i = 0; i < kAnimationFrames; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "frame%02d.png", i);
            const fs::path frame = root / "frames" / name;
            writePicture(frame, tavrix::testing::animationFrame(128, i));
            frames.push_back(frame.string());
            // Targas are numbered from 1 (spray001.tga to spray030.tga) while the frame files
            // start at frame00, so that they match the startframe 1 and endframe 30 written to
            // spray.txt below.
            std::snprintf(name, sizeof name, "spray%03d.tga", i + 1);
            prepareTarga(frame, root / "animated" / kSource / name);
        }
        // The text file the compiler is given for the animation; its frame range, 1 to
        // kAnimationFrames, must name exactly the Targas written above.
        tavrix::testing::writeFile(root / "animated" / kSource / "spray.txt",
                                   "\"startframe\" \"1\"\r\n\"endframe\" \"" +
                                       std::to_string(kAnimationFrames) + "\"");
    }
};

// A function-local static: the Workload is built on the first call, so only when a benchmark runs,
// and then shared by all of them; its TempDir is removed at exit.
Workload& workload() {
    static Workload instance;
    return instance;
}

void runOrFail(benchmark::State& state, const std::string& program,
               const std::vector<std::string>& arguments, const fs::path& folder,
               int expectedStatus = 0) {
    // The processor time of the children is read before and after the run, so the difference is
    // the time spent by this run's child, added to the counter on every iteration.
    const double before = tavrix::testing::childrenProcessorMs();
    const auto run = tavrix::testing::runProgram(program, arguments, folder.string(), false);
    state.counters["cpu_ms"] += tavrix::testing::childrenProcessorMs() - before;
    if (run.exitCode != expectedStatus)
        state.SkipWithError("the program failed");
}

// The counter per iteration, as the times are.
void perIteration(benchmark::State& state) {
    // The counter holds a sum over all iterations; kAvgIterations reports it divided by their
    // count, e.g. 900 ms over 3 iterations shows as 300.
    state.counters["cpu_ms"] =
        benchmark::Counter(state.counters["cpu_ms"], benchmark::Counter::kAvgIterations);
}

void BM_CreateSingleSprays(benchmark::State& state) {
    Workload& w = workload();
    // All 20 photos go to a single `tavrix create` run, so the program starts once per iteration,
    // whereas BM_VtexSingleSprays starts the compiler 20 times per iteration.
    std::vector<std::string> arguments{"create"};
    arguments.insert(arguments.end(), w.photos.begin(), w.photos.end());
    for (auto _ : state)
        runOrFail(state, (w.program / "tavrix").string(), arguments, w.program);
    perIteration(state);
}
BENCHMARK(BM_CreateSingleSprays)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VtexSingleSprays(benchmark::State& state) {
    Workload& w = workload();
    for (auto _ : state) {
        for (int i = 0; i < kSinglePhotos; ++i) {
            // The Targa path is relative to the work folder given as the fourth argument, so each
            // call compiles the Targa of photo i; cpu_ms sums all 20 runs of an iteration.
            runOrFail(state, TAVRIX_VTEX,
                      {"-nopause", "-mkdir", "-shader", "LightmappedGeneric",
                       "hl2\\materialsrc\\animated\\spray.tga"},
                      w.root / "single" / std::to_string(i));
        }
    }
    perIteration(state);
}
BENCHMARK(BM_VtexSingleSprays)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DecodeSinglePhotos(benchmark::State& state) {
    Workload& w = workload();
    for (auto _ : state) {
        for (const std::string& photo : w.photos)
            benchmark::DoNotOptimize(tavrix::picture::loadFrameImage(photo).ok());
    }
}
BENCHMARK(BM_DecodeSinglePhotos)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CreateAnimation(benchmark::State& state) {
    Workload& w = workload();
    std::vector<std::string> arguments{"create", "--animated"};
    arguments.insert(arguments.end(), w.frames.begin(), w.frames.end());
    // 30 frames of 128 x 128 are over the animated size limit: the spray is installed with the
    // warning, which makes the status 1.
    for (auto _ : state)
        runOrFail(state, (w.program / "tavrix").string(), arguments, w.program, 1);
    perIteration(state);
}
BENCHMARK(BM_CreateAnimation)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VtexAnimation(benchmark::State& state) {
    Workload& w = workload();
    for (auto _ : state) {
        // One compiler run over spray.txt compiles all 30 Targas of the animation.
        runOrFail(state, TAVRIX_VTEX,
                  {"-nopause", "-mkdir", "-shader", "LightmappedGeneric",
                   "hl2\\materialsrc\\animated\\spray.txt"},
                  w.root / "animated");
    }
    perIteration(state);
}
BENCHMARK(BM_VtexAnimation)->Unit(benchmark::kMillisecond)->UseRealTime();

// The result of ok() goes to DoNotOptimize so that the decoding cannot be dropped; a failed decode
// is still timed and not reported.
void BM_DecodeAnimationFrames(benchmark::State& state) {
    Workload& w = workload();
    for (auto _ : state) {
        for (const std::string& frame : w.frames)
            benchmark::DoNotOptimize(tavrix::picture::loadFrameImage(frame).ok());
    }
}
BENCHMARK(BM_DecodeAnimationFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// Imports two kinds of animated GIF, timed by the wall clock (the peers run in child processes):
// - 300 frames of 256 x 256 that each cover the screen, as a GIF of whole frames holds them,
//   against `gifsicle --explode` in the same run: such frames are copied as bytes;
// - an optimised GIF as players find them (640 x 421, after the first frame only a changed
//   rectangle with see-through corners, a local colour table of 256 colours per frame), whose
//   frames must be composited and their colours reduced to 256: 783 frames (ours alone) and 300
//   against ImageMagick's `convert in.gif -coalesce out%03d.gif` (gifsicle refuses to unoptimise
//   such files). FreeImage's GIF playback, the other way to composite, is timed decoding alone.
// CTest's short run sets TAVRIX_BENCH_QUICK and uses 20 frames, since the peers need minutes.
#include "import/ImportFlow.h"

#include "ChildProcess.h"
#include "GifBuilder.h"
#include "PlayerGif.h"
#include "TempDir.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::uint16_t kSide = 256;

// The frame counts to run: the full ones, or a short one when only checking that it runs.
void frameCounts(benchmark::internal::Benchmark* benchmark, std::initializer_list<int> full) {
    if (std::getenv("TAVRIX_BENCH_QUICK") != nullptr) {
        benchmark->Arg(20);
        return;
    }
    for (const int frames : full)
        benchmark->Arg(frames);
}

// Built once per name and kept in the build folder: building it is not what is measured.
std::string keptGif(const std::string& name, tavrix::testing::GifBuilder (*build)(int),
                    int frames) {
    const std::string file =
        std::string(TAVRIX_BENCH_DATA_DIR) + "/" + name + "-" + std::to_string(frames) + ".gif";
    if (fs::exists(file))
        return file;
    const tavrix::testing::GifBuilder gif = build(frames);
    const std::string partial = file + ".part";
    std::ofstream(partial, std::ios::binary)
        .write(reinterpret_cast<const char*>(gif.bytes().data()),
               static_cast<std::streamsize>(gif.bytes().size()));
    fs::rename(partial, file);
    return file;
}

tavrix::testing::GifBuilder wholeFrames(int frames) {
    tavrix::testing::GifBuilder gif(256, "89a", kSide, kSide);
    gif.application();
    std::vector<std::uint8_t> pixels(kSide * kSide);
    for (int frame = 0; frame < frames; ++frame) {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                pixels[y * kSide + x] = static_cast<std::uint8_t>((x + 2 * y + 3 * frame) % 256);
        gif.graphicControl(4).image(kSide, kSide, pixels);
    }
    gif.trailer();
    return gif;
}

std::string wholeFramesGif(int frames) {
    return keptGif("whole-256x256", wholeFrames, frames);
}
std::string optimisedGif(int frames) {
    return keptGif("optimised-640x421", tavrix::testing::playerGif, frames);
}

// A scratch program directory with its import folder and a portable copy of the program, removed
// at the end of the benchmark.
struct Scratch {
    Scratch() {
        fs::create_directories(imports());
        tavrix::testing::writeFile(path / "settings.ini", "[DEBUG]\n");
        fs::copy_file(TAVRIX_PROGRAM, path / "tavrix");
    }
    fs::path imports() const { return path / "convt" / "imports"; }
    // Each run writes fresh files, as an import does.
    void empty(benchmark::State& state) const {
        state.PauseTiming();
        for (const auto& entry : fs::directory_iterator(imports()))
            fs::remove(entry.path());
        state.ResumeTiming();
    }
    tavrix::testing::TempDir folder;
    fs::path path{folder.path()};
};

void importGif(benchmark::State& state, const std::string& gif) {
    const int frames = static_cast<int>(state.range(0));
    const Scratch scratch;
    for (auto _ : state) {
        scratch.empty(state);
        tavrix::import::ImportCounter counter;
        const auto result = tavrix::import::importAnimatedGif(gif, scratch.path.string(), counter);
        if (result.failure.failed() ||
            result.writtenPaths.size() != static_cast<std::size_t>(frames))
            state.SkipWithError("the import did not write every frame");
    }
    state.counters["frames"] = frames;
}

// Runs a peer program on the GIF; `command` gets the GIF's path and the import folder.
void runPeer(benchmark::State& state, const char* program, const std::string& gif,
             std::string (*command)(const std::string& gif, const fs::path& folder)) {
    if (std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) != 0) {
        state.SkipWithError("the peer is not installed; skipped");
        return;
    }
    const Scratch scratch;
    const std::string line = command(gif, scratch.imports());
    for (auto _ : state) {
        scratch.empty(state);
        if (std::system(line.c_str()) != 0)
            state.SkipWithError("the peer refused the file");
    }
    state.counters["frames"] = static_cast<double>(state.range(0));
}

void BM_ImportWholeFrames(benchmark::State& state) {
    importGif(state, wholeFramesGif(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ImportWholeFrames)->Apply([](auto* b) {
                                   frameCounts(b, {300});
                               }) -> Unit(benchmark::kMillisecond) -> UseRealTime();

void BM_GifsicleExplode(benchmark::State& state) {
    runPeer(state, "gifsicle", wholeFramesGif(static_cast<int>(state.range(0))),
            [](const std::string& gif, const fs::path& folder) {
                return "gifsicle --explode -o '" + (folder / "frame").string() + "' '" + gif + "'";
            });
}
BENCHMARK(BM_GifsicleExplode)->Apply([](auto* b) {
                                 frameCounts(b, {300});
                             }) -> Unit(benchmark::kMillisecond) -> UseRealTime();

void BM_ImportOptimised(benchmark::State& state) {
    importGif(state, optimisedGif(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ImportOptimised)->Apply([](auto* b) {
                                 frameCounts(b, {300, 783});
                             }) -> Unit(benchmark::kMillisecond) -> UseRealTime();

// The split as a player meets it: the whole `tavrix import-gif` process, started fresh, against
// the whole `gifsicle --explode` process, each run three times in turn and the best of each
// kept. The time is ours; the counter "times_faster" is gifsicle's best over ours.
void BM_ProgramSplitAgainstGifsicle(benchmark::State& state) {
    const std::string gif = wholeFramesGif(static_cast<int>(state.range(0)));
    const bool peer = std::system("command -v gifsicle >/dev/null 2>&1") == 0;
    const Scratch scratch;
    tavrix::testing::writeFile(scratch.path / "settings.ini", "[DEBUG]\n");
    tavrix::testing::writeFile(scratch.path / "language.ini", "[ERROR]\n");
    fs::create_directories(scratch.path / "home/.local/share/Steam/steamapps");
    const tavrix::testing::ScopedEnv home("HOME", (scratch.path / "home").string());
    const fs::path peerFolder = scratch.path / "peer";
    fs::create_directories(peerFolder);
    const auto timed = [&](const auto& run) {
        scratch.empty(state);
        state.PauseTiming();
        const auto start = std::chrono::steady_clock::now();
        const bool ok = run();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.ResumeTiming();
        if (!ok)
            state.SkipWithError("a run failed");
        return took.count();
    };
    for (auto _ : state) {
        double ours = 1e9;
        double theirs = 1e9;
        for (int round = 0; round < 3; ++round) {
            ours = std::min(ours, timed([&] {
                                return tavrix::testing::runProgram(
                                           (scratch.path / "tavrix").string(), {"import-gif", gif},
                                           scratch.path.string(), false)
                                           .exitCode == 0;
                            }));
            if (peer) {
                theirs = std::min(theirs, timed([&] {
                                      return std::system(("gifsicle --explode -o '" +
                                                          (peerFolder / "f").string() + "' '" +
                                                          gif + "'")
                                                             .c_str()) == 0;
                                  }));
            }
        }
        state.SetIterationTime(ours);
        state.counters["best_ms"] = ours * 1e3;
        if (peer) {
            state.counters["gifsicle_best_ms"] = theirs * 1e3;
            state.counters["times_faster"] = theirs / ours;
        }
    }
    state.counters["frames"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ProgramSplitAgainstGifsicle)
    ->Apply([](auto* b) { frameCounts(b, {300}); }) -> Unit(benchmark::kMillisecond)
        -> UseManualTime() -> Iterations(1);

void BM_ImageMagickCoalesce(benchmark::State& state) {
    runPeer(state, "convert-im6.q16", optimisedGif(static_cast<int>(state.range(0))),
            [](const std::string& gif, const fs::path& folder) {
                return "convert-im6.q16 '" + gif + "' -coalesce '" +
                       (folder / "out%03d.gif").string() + "'";
            });
}
BENCHMARK(BM_ImageMagickCoalesce)->Apply([](auto* b) {
                                     frameCounts(b, {300});
                                 }) -> Unit(benchmark::kMillisecond) -> UseRealTime();

// Decoding every frame through FreeImage's GIF playback (each page played from the start of the
// file), without writing anything.
void BM_FreeImagePlayback(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    const std::string gif = optimisedGif(frames);
    for (auto _ : state) {
        FIMULTIBITMAP* animation =
            FreeImage_OpenMultiBitmap(FIF_GIF, gif.c_str(), FALSE, TRUE, FALSE, GIF_PLAYBACK);
        if (!animation || FreeImage_GetPageCount(animation) != frames) {
            state.SkipWithError("FreeImage could not open the file");
            break;
        }
        for (int page = 0; page < frames; ++page) {
            FIBITMAP* frame = FreeImage_LockPage(animation, page);
            benchmark::DoNotOptimize(frame);
            FreeImage_UnlockPage(animation, frame, FALSE);
        }
        FreeImage_CloseMultiBitmap(animation);
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_FreeImagePlayback)->Apply([](auto* b) {
                                   frameCounts(b, {300});
                               }) -> Unit(benchmark::kMillisecond) -> UseRealTime();

} // namespace

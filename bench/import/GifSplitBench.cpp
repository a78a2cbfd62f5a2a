// Splits an optimised animated GIF as players find them (640 x 420, after the first frame only a
// changed rectangle with transparent pixels, a local colour table of 256 colours per frame, so
// that most frames must be composited and their colours reduced to 256) into one whole-frame GIF
// per frame, and in the same run with ImageMagick's `convert in.gif -coalesce out%03d.gif` as the
// peer (gifsicle refuses to unoptimise such files). FreeImage's GIF playback, the other way to
// composite, is timed decoding alone. Times are wall clock, since the peer runs in a child
// process. The figures asked for are 300 frames (both) and 783 frames (ours); CTest's short run
// sets TAVRIX_BENCH_QUICK and uses 20 frames, since the peer needs minutes for 300.
#include "import/ImportFlow.h"

#include "GifBuilder.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::uint16_t kWidth = 640;
constexpr std::uint16_t kHeight = 420;

// The frame counts to run: the full ones, or a short one when only checking that it runs.
void frameCounts(benchmark::internal::Benchmark* benchmark, std::initializer_list<int> full) {
    if (std::getenv("TAVRIX_BENCH_QUICK") != nullptr) {
        benchmark->Arg(20);
        return;
    }
    for (const int frames : full)
        benchmark->Arg(frames);
}

// Built once per frame count and kept in the build folder: building it is not what is measured.
std::string optimisedGif(int frames) {
    const std::string file = std::string(TAVRIX_BENCH_DATA_DIR) + "/optimised-" +
                             std::to_string(frames) + "x640x420.gif";
    if (fs::exists(file))
        return file;
    tavrix::testing::GifBuilder gif(0, "89a", kWidth, kHeight);
    gif.application();
    tavrix::testing::GifBuilder::Picture picture{0, 0, kWidth, kHeight, {}, 256, 0, false};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            picture.pixels.push_back(static_cast<std::uint8_t>((x / 3 + y / 2) % 255));
    gif.graphicControl(4, 1, std::nullopt).image(picture);
    for (int frame = 1; frame < frames; ++frame) {
        // A moving rectangle of 240 x 160 to 400 x 250, its corners see-through (index 255).
        const int width = 240 + frame * 37 % 160;
        const int height = 160 + frame * 23 % 90;
        picture = {static_cast<std::uint16_t>(frame * 53 % (kWidth - width)),
                   static_cast<std::uint16_t>(frame * 31 % (kHeight - height)),
                   static_cast<std::uint16_t>(width),
                   static_cast<std::uint16_t>(height),
                   {},
                   256,
                   frame % 64,
                   false};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool corner = (x < 20 || x >= width - 20) && (y < 20 || y >= height - 20);
                picture.pixels.push_back(
                    corner ? 255 : static_cast<std::uint8_t>((x / 4 + y / 3 + frame) % 255));
            }
        gif.graphicControl(4, 1, std::uint8_t{255}).image(picture);
    }
    gif.trailer();
    const std::string partial = file + ".part";
    std::ofstream(partial, std::ios::binary)
        .write(reinterpret_cast<const char*>(gif.bytes().data()),
               static_cast<std::streamsize>(gif.bytes().size()));
    fs::rename(partial, file);
    return file;
}

// A scratch program directory with its import folder, removed at the end of the benchmark.
struct Scratch {
    Scratch()
        : path(fs::temp_directory_path() / ("tavrix-gif-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(imports());
    }
    ~Scratch() { fs::remove_all(path); }
    fs::path imports() const { return path / "convt" / "imports"; }
    // Each run writes fresh files, as an import does.
    void empty(benchmark::State& state) const {
        state.PauseTiming();
        for (const auto& entry : fs::directory_iterator(imports()))
            fs::remove(entry.path());
        state.ResumeTiming();
    }
    fs::path path;
};

void BM_ImportAnimatedGif(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    const std::string gif = optimisedGif(frames);
    const Scratch scratch;
    for (auto _ : state) {
        scratch.empty(state);
        tavrix::import::ImportCounter counter;
        const auto result = tavrix::import::importAnimatedGif(gif, scratch.path.string(), counter);
        if (result.failure || result.writtenPaths.size() != static_cast<std::size_t>(frames))
            state.SkipWithError("the import did not write every frame");
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ImportAnimatedGif)->Apply([](auto* b) {
                                   frameCounts(b, {300, 783});
                               }) -> Unit(benchmark::kMillisecond) -> UseRealTime();

void BM_ImageMagickCoalesce(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    const std::string gif = optimisedGif(frames);
    if (std::system("command -v convert >/dev/null 2>&1") != 0) {
        state.SkipWithError("ImageMagick is not installed; the peer is skipped");
        return;
    }
    const Scratch scratch;
    const std::string command =
        "convert '" + gif + "' -coalesce '" + (scratch.imports() / "out%03d.gif").string() + "'";
    for (auto _ : state) {
        scratch.empty(state);
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("ImageMagick refused the file");
    }
    state.counters["frames"] = frames;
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

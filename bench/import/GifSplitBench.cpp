// Splits a large animated GIF (300 frames of 256 x 256) with GifFrameSplitter and, in the same
// run, with `gifsicle --explode` as the peer. Both are timed by the wall clock, since the peer
// runs in a child process.
#include "import/GifFrameSplitter.h"

#include "GifBuilder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 300;
constexpr int kSide = 256;

// Built once and kept in the build folder: writing 22 MB of LZW data is not what is measured.
const std::string& animatedGif() {
    static const std::string path = [] {
        const std::string file = std::string(TAVRIX_BENCH_DATA_DIR) + "/animated-300x256.gif";
        if (fs::exists(file))
            return file;
        tavrix::testing::GifBuilder gif(256, "89a", kSide, kSide);
        gif.application();
        std::vector<std::uint8_t> pixels(kSide * kSide);
        for (int frame = 0; frame < kFrames; ++frame) {
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x)
                    pixels[y * kSide + x] =
                        static_cast<std::uint8_t>((x + 2 * y + 3 * frame) % 256);
            gif.graphicControl(4).image(kSide, kSide, pixels);
        }
        gif.trailer();
        const std::string partial = file + ".part";
        std::ofstream(partial, std::ios::binary)
            .write(reinterpret_cast<const char*>(gif.bytes().data()),
                   static_cast<std::streamsize>(gif.bytes().size()));
        fs::rename(partial, file);
        return file;
    }();
    return path;
}

// A scratch program directory with its import folder, removed at the end of the benchmark.
struct Scratch {
    Scratch()
        : path(fs::temp_directory_path() / ("tavrix-gif-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(imports());
    }
    ~Scratch() { fs::remove_all(path); }
    fs::path imports() const { return path / "convt" / "imports"; }
    // Each run writes fresh files, as an import does: replacing files is another cost.
    void empty(benchmark::State& state) const {
        state.PauseTiming();
        for (const auto& entry : fs::directory_iterator(imports()))
            fs::remove(entry.path());
        state.ResumeTiming();
    }
    fs::path path;
};

void BM_GifFrameSplitter(benchmark::State& state) {
    const std::string& gif = animatedGif();
    const Scratch scratch;
    for (auto _ : state) {
        scratch.empty(state);
        tavrix::import::ImportCounter counter;
        tavrix::import::GifFrameSplitter splitter(scratch.path.string(), counter);
        splitter.title = "bench";
        if (splitter.loadFile(gif) != kFrames)
            state.SkipWithError("the splitter did not find every frame");
        benchmark::DoNotOptimize(splitter.writtenPaths.data());
    }
    state.counters["frames"] = kFrames;
}
BENCHMARK(BM_GifFrameSplitter)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GifsicleExplode(benchmark::State& state) {
    const std::string& gif = animatedGif();
    if (std::system("command -v gifsicle >/dev/null 2>&1") != 0) {
        state.SkipWithError("gifsicle is not installed; the peer is skipped");
        return;
    }
    const Scratch scratch;
    const std::string command =
        "gifsicle --explode -o '" + (scratch.imports() / "frame").string() + "' '" + gif + "'";
    for (auto _ : state) {
        scratch.empty(state);
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("gifsicle refused the file");
    }
    state.counters["frames"] = kFrames;
}
BENCHMARK(BM_GifsicleExplode)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

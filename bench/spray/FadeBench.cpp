// `tavrix create` of a fading 512 x 512 spray against a plain one of the same picture, end to end
// as a user runs it, in the same run: the far picture costs one more (small) decode and the
// compiler's encoding of its levels.
#include "ChildProcess.h"
#include "FreeImageFiles.h"
#include "SprayTree.h"
#include "SyntheticPictures.h"
#include "TempDir.h"
#include "platform/FileWriting.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

void writePicture(const fs::path& path, const tavrix::compiler::Image& image) {
    fs::create_directories(path.parent_path());
    const auto bytes = tavrix::testing::encodePicture(image, path.string());
    if (!bytes.ok() || tavrix::platform::writeFileAtomically(path.string(), bytes.value()).failed())
        throw std::runtime_error("cannot write " + path.string());
}

// A portable program directory with the real compiler, a Steam tree under its own HOME, and the
// two photos; removed at exit.
struct Workload {
    tavrix::testing::TempDir folder;
    fs::path root{folder.path()};
    fs::path program{root / "program"};
    std::string near{(root / "photos/near.png").string()};
    std::string far{(root / "photos/far.png").string()};

    Workload() {
        tavrix::testing::preparePortableProgram(program, TAVRIX_PROGRAM);
        const fs::path home = root / "home";
        tavrix::testing::prepareSteamTree(home);
        setenv("HOME", home.c_str(), 1);
        writePicture(near, tavrix::testing::photoPicture(512, 512, true));
        writePicture(far, tavrix::testing::noisePicture(512, 512, 7));
    }
};

Workload& workload() {
    static Workload instance;
    return instance;
}

// Processor time as well as wall time: on a busy machine wall time measures the neighbours too.
void create(benchmark::State& state, const std::vector<std::string>& arguments) {
    Workload& w = workload();
    for (auto _ : state) {
        const double before = tavrix::testing::childrenProcessorMs();
        const auto run = tavrix::testing::runProgram((w.program / "tavrix").string(), arguments,
                                                     w.program.string(), false);
        state.counters["cpu_ms"] += tavrix::testing::childrenProcessorMs() - before;
        if (run.exitCode != 0)
            state.SkipWithError("the program failed");
    }
    state.counters["cpu_ms"] =
        benchmark::Counter(state.counters["cpu_ms"], benchmark::Counter::kAvgIterations);
}

void BM_CreatePlain512(benchmark::State& state) {
    create(state, {"create", workload().near});
}
BENCHMARK(BM_CreatePlain512)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CreateFading512(benchmark::State& state) {
    create(state, {"create", "--fade", workload().far, workload().near});
}
BENCHMARK(BM_CreateFading512)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

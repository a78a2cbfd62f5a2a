// `tavrix create --dry-run` over phone photos of 24 megapixels (6000 x 4000 JPEG) against
// `tavrix create` of the same photos, in the same run: the dry run reads headers only, so it is
// to cost under 5 % of the build. Eight photos keep the run under a minute; the photo is made once
// and kept beside the benchmark, and the eight are copies of it under names of their own.
#include "ChildProcess.h"
#include "FreeImageFiles.h"
#include "SprayTree.h"
#include "SyntheticPictures.h"
#include "picture/FramePicture.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kPhotoWidth = 6000;
constexpr int kPhotoHeight = 4000;
// CTest's short run takes one photo once: it only checks that the benchmark still runs.
bool quick() {
    return std::getenv("TAVRIX_BENCH_QUICK") != nullptr;
}
int photoCount() {
    return quick() ? 1 : 8;
}

fs::path keptPhoto() {
    const fs::path photo = fs::path(TAVRIX_BENCH_DATA_DIR) / "photo-6000x4000.jpg";
    if (fs::exists(photo))
        return photo;
    fs::create_directories(photo.parent_path());
    const auto bitmap =
        tavrix::testing::toBitmap(tavrix::testing::photoPicture(kPhotoWidth, kPhotoHeight, false));
    const tavrix::decoder::FreeImageBitmap rgb(bitmap ? FreeImage_ConvertTo24Bits(bitmap.get())
                                                      : nullptr);
    if (!rgb || !FreeImage_Save(FIF_JPEG, rgb.get(), photo.c_str(), JPEG_QUALITYGOOD))
        throw std::runtime_error("cannot write " + photo.string());
    return photo;
}

// A portable program with the real compiler, a Steam tree under its own HOME and the photos;
// removed at exit.
struct Workload {
    fs::path root;
    fs::path program;
    std::vector<std::string> photos;

    Workload() {
        std::string pattern = (fs::temp_directory_path() / "tavrix-dry-run-bench-XXXXXX").string();
        root = mkdtemp(pattern.data());
        program = root / "program";
        tavrix::testing::preparePortableProgram(program, TAVRIX_PROGRAM);
        const fs::path home = root / "home";
        tavrix::testing::prepareSteamTree(home);
        setenv("HOME", home.c_str(), 1);
        const fs::path photo = keptPhoto();
        for (int i = 0; i < photoCount(); ++i) {
            const fs::path copy = root / ("photo" + std::to_string(i) + ".jpg");
            fs::copy_file(photo, copy);
            photos.push_back(copy.string());
        }
    }
    ~Workload() { fs::remove_all(root); }
};

// Runs `tavrix create` with the arguments; gives its processor time in ms, or nothing.
std::optional<double> createMs(const Workload& w, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "create");
    arguments.insert(arguments.end(), w.photos.begin(), w.photos.end());
    const double before = tavrix::testing::childrenProcessorMs();
    const auto run = tavrix::testing::runProgram((w.program / "tavrix").string(), arguments,
                                                 w.program.string(), false);
    if (run.exitCode != 0)
        return std::nullopt;
    return tavrix::testing::childrenProcessorMs() - before;
}

void BM_DryRunAgainstBuild(benchmark::State& state) {
    static Workload w;
    double dry = 0;
    double built = 0;
    for (auto _ : state) {
        const std::optional<double> dryMs = createMs(w, {"--dry-run"});
        const std::optional<double> buildMs = createMs(w, {});
        if (!dryMs || !buildMs) {
            state.SkipWithError("tavrix create failed");
            return;
        }
        dry += *dryMs;
        built += *buildMs;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["photos"] = photoCount();
    state.counters["dry_run_cpu_ms"] = dry / iterations;
    state.counters["build_cpu_ms"] = built / iterations;
    state.counters["dry_run_percent"] = built > 0 ? 100 * dry / built : 0;
}
BENCHMARK(BM_DryRunAgainstBuild)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(quick() ? 1 : 3);

} // namespace

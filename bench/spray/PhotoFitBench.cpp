// A 24-megapixel phone photo (6000 x 4000 JPEG) made a single spray that fits today's 512 KiB:
// the whole `tavrix create` as a user runs it, against its peers in the same run: libvips'
// `vipsthumbnail PHOTO -s 512` plus the texture compiler on a 512 x 512 Targa. The goal is at
// most 1.5 times the peers' time: the photo is decoded at the reduced scale the fitted spray
// needs, never whole. The photo is made once and kept beside the benchmark.
#include "ChildProcess.h"
#include "FreeImageFiles.h"
#include "SprayTree.h"
#include "SyntheticPictures.h"
#include "picture/FramePicture.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

constexpr int kPhotoWidth = 6000;
constexpr int kPhotoHeight = 4000;
constexpr int kFittedSide = 512;
constexpr const char* kSource = "hl2/materialsrc/animated";

// A JPEG as a phone writes it: 24 bits, good quality.
void writeJpeg(const fs::path& path, const tavrix::compiler::Image& image) {
    fs::create_directories(path.parent_path());
    const auto bitmap = tavrix::testing::toBitmap(image);
    const tavrix::decoder::FreeImageBitmap rgb(bitmap ? FreeImage_ConvertTo24Bits(bitmap.get())
                                                      : nullptr);
    if (!rgb || !FreeImage_Save(FIF_JPEG, rgb.get(), path.c_str(), JPEG_QUALITYGOOD))
        throw std::runtime_error("cannot write " + path.string());
}

// The photo, made at the first run only: encoding 24 megapixels takes longer than the runs.
fs::path keptPhoto() {
    const fs::path photo = fs::path(TAVRIX_BENCH_DATA_DIR) / "photo-6000x4000.jpg";
    if (!fs::exists(photo))
        writeJpeg(photo, tavrix::testing::photoPicture(kPhotoWidth, kPhotoHeight, false));
    return photo;
}

// A program directory with the real compiler and a Steam tree under its own HOME; the compiler's
// work folder holding the 512 x 512 Targa of the photo for the peers' run; removed at exit.
struct Workload {
    fs::path root;
    fs::path program;
    fs::path photo;
    fs::path compilerOnly;

    Workload() : photo(keptPhoto()) {
        std::string pattern = (fs::temp_directory_path() / "tavrix-photo-bench-XXXXXX").string();
        root = mkdtemp(pattern.data());
        program = root / "program";
        tavrix::testing::preparePortableProgram(program, TAVRIX_PROGRAM);
        const fs::path home = root / "home";
        tavrix::testing::prepareSteamTree(home);
        setenv("HOME", home.c_str(), 1);

        compilerOnly = root / "compiler";
        const auto image = tavrix::picture::loadFrameImage(photo.string());
        if (!image.ok())
            throw std::runtime_error(image.failure().line());
        fs::create_directories(compilerOnly / kSource);
        if (tavrix::picture::writeFrameTarga(image.value(), kFittedSide, kFittedSide,
                                             (compilerOnly / kSource / "spray.tga").string())
                .failed())
            throw std::runtime_error("cannot write the Targa file");
    }
    ~Workload() { fs::remove_all(root); }
};

Workload& workload() {
    static Workload instance;
    return instance;
}

bool runTimed(benchmark::State& state, const std::string& program,
              const std::vector<std::string>& arguments, const fs::path& folder) {
    const double before = tavrix::testing::childrenProcessorMs();
    const auto run = tavrix::testing::runProgram(program, arguments, folder.string(), false);
    state.counters["cpu_ms"] += tavrix::testing::childrenProcessorMs() - before;
    if (run.exitCode != 0) {
        state.SkipWithError((program + " failed").c_str());
        return false;
    }
    return true;
}

void perIteration(benchmark::State& state) {
    state.counters["cpu_ms"] =
        benchmark::Counter(state.counters["cpu_ms"], benchmark::Counter::kAvgIterations);
}

void BM_CreateFittedPhoto(benchmark::State& state) {
    Workload& w = workload();
    for (auto _ : state) {
        if (!runTimed(state, (w.program / "tavrix").string(), {"create", w.photo.string()},
                      w.program))
            return;
    }
    perIteration(state);
}
BENCHMARK(BM_CreateFittedPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_VipsThumbnailAndVtex(benchmark::State& state) {
    Workload& w = workload();
    static const std::string vips = tavrix::testing::findOnPath("vipsthumbnail");
    if (vips.empty()) {
        state.SkipWithError("vipsthumbnail is not installed (libvips-tools)");
        return;
    }
    const std::string thumbnail = (w.root / "thumbnail.jpg").string();
    for (auto _ : state) {
        if (!runTimed(state, vips, {w.photo.string(), "-s", "512", "-o", thumbnail}, w.root) ||
            !runTimed(state, TAVRIX_VTEX,
                      {"-nopause", "-mkdir", "-shader", "LightmappedGeneric",
                       "hl2\\materialsrc\\animated\\spray.tga"},
                      w.compilerOnly))
            return;
    }
    perIteration(state);
}
BENCHMARK(BM_VipsThumbnailAndVtex)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// What decoding every picture in the confined decoder program costs, as a user meets it:
// 30 single sprays of 256 x 256 pictures through `tavrix create` (beside the same run of another
// build's tavrix, named by TAVRIX_BASELINE_PROGRAM, to compare in one run: at most 1.15 times),
// the information popup's look at a 24-megapixel JPEG (under 300 ms) and a 12-megapixel HEIC
// photo built into a spray (under 1.5 s).
#include "ChildProcess.h"
#include "FreeImageFiles.h"
#include "HeifMaking.h"
#include "SprayTree.h"
#include "SyntheticPictures.h"
#include "picture/FrameInspection.h"
#include "platform/FileWriting.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

constexpr int kSprays = 30;

void writePicture(const fs::path& path, const tavrix::compiler::Image& image) {
    fs::create_directories(path.parent_path());
    const auto bytes = tavrix::testing::encodePicture(image, path.string());
    if (!bytes.ok() || tavrix::platform::writeFileAtomically(path.string(), bytes.value()).failed())
        throw std::runtime_error("cannot write " + path.string());
}

// A camera's 24-megapixel photo: JPEG holds no alpha, so it is written from 24 bits.
void writeCameraPhoto(const std::string& path, int width, int height) {
    FIBITMAP* photo = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height && photo != nullptr; ++y) {
        BYTE* row = FreeImage_GetScanLine(photo, y);
        for (int x = 0; x < width; ++x) {
            row[3 * x + 0] = static_cast<BYTE>(x / 23);
            row[3 * x + 1] = static_cast<BYTE>(y / 17);
            row[3 * x + 2] = static_cast<BYTE>((x ^ y) * 5);
        }
    }
    const bool saved = photo != nullptr && FreeImage_Save(FIF_JPEG, photo, path.c_str(), 90);
    FreeImage_Unload(photo);
    if (!saved)
        throw std::runtime_error("cannot write " + path);
}

// A program directory with the real compiler and a Steam tree under its own HOME; the pictures.
struct Workload {
    fs::path root;
    fs::path program;
    std::vector<std::string> pictures;
    std::string largeJpeg;
    std::string heicPhoto;

    Workload() {
        std::string pattern = (fs::temp_directory_path() / "tavrix-bench-XXXXXX").string();
        root = mkdtemp(pattern.data());
        program = root / "program";
        tavrix::testing::prepareProgramDirectory(program);
        const fs::path home = root / "home";
        tavrix::testing::prepareSteamTree(home);
        setenv("HOME", home.c_str(), 1);
        for (int i = 0; i < kSprays; ++i) {
            const fs::path picture = root / "pictures" / ("picture" + std::to_string(i) + ".png");
            auto image = tavrix::testing::photoPicture(256, 256, i % 2 == 0);
            image.pixel(i, i)[0] ^= 0xFF; // every picture its own
            writePicture(picture, image);
            pictures.push_back(picture.string());
        }
        largeJpeg = (root / "camera.jpg").string();
        writeCameraPhoto(largeJpeg, 6000, 4000);
        heicPhoto = (root / "phone.heic").string();
        if (!tavrix::testing::writeQuartersHeif(heicPhoto, 4032, 3024, false, true))
            throw std::runtime_error("cannot write " + heicPhoto);
    }
    ~Workload() { fs::remove_all(root); }
};

Workload& workload() {
    static Workload instance;
    return instance;
}

void runCreate(benchmark::State& state, const std::string& program,
               const std::vector<std::string>& pictures) {
    std::vector<std::string> arguments{"create"};
    arguments.insert(arguments.end(), pictures.begin(), pictures.end());
    for (auto _ : state) {
        const auto run =
            tavrix::testing::runProgram(program, arguments, workload().program.string(), false);
        if (run.exitCode != 0)
            state.SkipWithError("the program failed");
    }
}

void BM_ThirtySingleSprays(benchmark::State& state) {
    runCreate(state, TAVRIX_PROGRAM, workload().pictures);
}
BENCHMARK(BM_ThirtySingleSprays)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same with the build named by TAVRIX_BASELINE_PROGRAM, for instance main's; only where
// one is named.
[[maybe_unused]] const bool baselineRegistered = [] {
    const char* baseline = std::getenv("TAVRIX_BASELINE_PROGRAM");
    if (baseline != nullptr)
        benchmark::RegisterBenchmark("BM_ThirtySingleSpraysBaseline",
                                     [program = std::string(baseline)](benchmark::State& state) {
                                         runCreate(state, program, workload().pictures);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return baseline != nullptr;
}();

void BM_PopupLooksAt24MegapixelJpeg(benchmark::State& state) {
    const std::string& photo = workload().largeJpeg;
    for (auto _ : state) {
        const auto seen = tavrix::picture::inspectFrame(photo, 64, 64);
        if (seen.problem || seen.preview.pixels.empty()) {
            const std::string why = seen.problem ? seen.problem->line() : "no preview";
            state.SkipWithError(why.c_str());
        }
    }
}
BENCHMARK(BM_PopupLooksAt24MegapixelJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HeicPhotoBuiltIntoASpray(benchmark::State& state) {
    runCreate(state, TAVRIX_PROGRAM, {workload().heicPhoto});
}
BENCHMARK(BM_HeicPhotoBuiltIntoASpray)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

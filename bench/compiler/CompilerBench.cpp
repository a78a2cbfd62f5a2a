// Whole-process time and quality of vtex against the peer encoders nvcompress -bc3 and
// ImageMagick (DXT5 DDS with mip levels), on a 256 x 256 photo and a 30-frame 128 x 128
// animation, all from the same Targa frames. Counters: colour_dB and alpha_dB, the PSNR of the
// largest level against the source (colour over the visible pixels), averaged over the frames.
#include "ChildProcess.h"
#include "DdsTopLevel.h"
#include "PictureCompare.h"
#include "SyntheticPictures.h"
#include "TargaBytes.h"
#include "compiler/FrameRange.h"
#include "compiler/VtfReader.h"
#include "platform/FileReading.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using tavrix::compiler::Image;

constexpr int kAnimationFrames = 30;
constexpr const char* kSource = "hl2/materialsrc/animated";

// The frames on disk in a work folder laid out like convt, removed at exit.
struct Workload {
    fs::path root;
    std::vector<Image> photo{tavrix::testing::photoPicture(256, 256, true)};
    std::vector<Image> animation;

    Workload() {
        std::string pattern = (fs::temp_directory_path() / "tavrix-bench-XXXXXX").string();
        root = mkdtemp(pattern.data());
        for (int i = 0; i < kAnimationFrames; ++i)
            animation.push_back(tavrix::testing::animationFrame(128, i));
        for (const char* work : {"photo", "animation"}) {
            fs::create_directories(root / work / kSource);
            fs::create_directories(root / work / "peer");
        }
        writeTarga(root / "photo" / kSource / "spray.tga", photo[0]);
        for (int i = 0; i < kAnimationFrames; ++i) {
            writeTarga(root / "animation" / kSource /
                           ("spray" + tavrix::compiler::frameNumberText(i + 1) + ".tga"),
                       animation[i]);
        }
        std::ofstream(root / "animation" / kSource / "spray.txt", std::ios::binary)
            << "\"startframe\" \"1\"\r\n\"endframe\" \"" << kAnimationFrames << "\"";
    }
    ~Workload() { fs::remove_all(root); }

    static void writeTarga(const fs::path& path, const Image& picture) {
        // Bottom-left origin, as FreeImage writes the builders' frames.
        std::ofstream(path, std::ios::binary)
            << tavrix::testing::targaBytes(picture, tavrix::testing::TargaOrigin::BottomLeft);
    }
};

Workload& workload() {
    static Workload instance;
    return instance;
}

struct Job {
    fs::path folder;                 // the work folder
    std::vector<std::string> frames; // Targa paths below it
    const std::vector<Image>* sources;
};

Job job(bool animation) {
    Workload& w = workload();
    Job j{w.root / (animation ? "animation" : "photo"), {}, animation ? &w.animation : &w.photo};
    for (int i = 0; i < (animation ? kAnimationFrames : 1); ++i) {
        j.frames.push_back(std::string(kSource) + "/spray" +
                           (animation ? tavrix::compiler::frameNumberText(i + 1) : "") + ".tga");
    }
    return j;
}

std::string ddsName(int frame) {
    return "peer/" + std::to_string(frame) + ".dds";
}

void report(benchmark::State& state, const std::vector<Image>& sources,
            const std::vector<std::optional<Image>>& decoded) {
    double colour = 0, alpha = 0;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (!decoded[i]) {
            state.SkipWithError("an encoder's output could not be decoded");
            return;
        }
        colour += tavrix::testing::colourPsnr(sources[i], *decoded[i]);
        alpha += tavrix::testing::alphaPsnr(sources[i], *decoded[i]);
    }
    state.counters["colour_dB"] = colour / sources.size();
    state.counters["alpha_dB"] = alpha / sources.size();
}

void BM_Vtex(benchmark::State& state) {
    const Job j = job(state.range(0) != 0);
    const std::string input = std::string(kSource) + (state.range(0) ? "/spray.txt" : "/spray.tga");
    for (auto _ : state) {
        const auto run = tavrix::testing::runProgram(
            TAVRIX_VTEX, {"-nopause", "-mkdir", "-shader", "LightmappedGeneric", input},
            j.folder.string(), false);
        if (run.exitCode != 0) {
            state.SkipWithError("vtex failed");
            return;
        }
    }
    auto bytes = tavrix::platform::readWholeFile(
        (j.folder / "hl2/materials/animated/spray.vtf").string(), 64ull << 20);
    if (!bytes.ok()) {
        state.SkipWithError("vtex wrote no texture");
        return;
    }
    const auto header = tavrix::compiler::readVtfHeader(bytes.value());
    if (!header.ok()) {
        state.SkipWithError("vtex wrote a broken texture");
        return;
    }
    std::vector<std::optional<Image>> decoded;
    for (std::size_t i = 0; i < j.sources->size(); ++i) {
        auto frame = tavrix::compiler::decodeVtfFrame(bytes.value(), header.value(), 0, int(i));
        decoded.push_back(frame.ok() ? std::optional<Image>(frame.value()) : std::nullopt);
    }
    report(state, *j.sources, decoded);
}

// Runs a peer once per frame: neither writes several frames into one texture.
void runPeer(benchmark::State& state, const std::string& program,
             std::vector<std::string> (*arguments)(const std::string&, const std::string&)) {
    if (program.empty()) {
        state.SkipWithError("not installed: skipped");
        return;
    }
    const Job j = job(state.range(0) != 0);
    for (auto _ : state) {
        for (std::size_t i = 0; i < j.frames.size(); ++i) {
            const auto run = tavrix::testing::runProgram(
                program, arguments(j.frames[i], ddsName(int(i))), j.folder.string(), false);
            if (run.exitCode != 0) {
                state.SkipWithError("the peer encoder failed");
                return;
            }
        }
    }
    std::vector<std::optional<Image>> decoded;
    for (std::size_t i = 0; i < j.frames.size(); ++i)
        decoded.push_back(
            tavrix::bench::readDxt5DdsTopLevel((j.folder / ddsName(int(i))).string()));
    report(state, *j.sources, decoded);
}

void BM_Nvcompress(benchmark::State& state) {
    static const std::string program = tavrix::testing::findOnPath("nvcompress");
    runPeer(state, program, [](const std::string& in, const std::string& out) {
        return std::vector<std::string>{"-bc3", in, out};
    });
}

// Debian's own ImageMagick 6 binary first: a "convert" earlier on PATH may be a wrapper.
std::string imageMagick() {
    for (const char* name : {"convert-im6.q16", "magick", "convert"}) {
        if (auto path = tavrix::testing::findOnPath(name); !path.empty())
            return path;
    }
    return {};
}

void BM_ImageMagick(benchmark::State& state) {
    static const std::string program = imageMagick();
    // ImageMagick 6 leaves a bottom-left Targa upside down in the DDS unless told to orient it.
    runPeer(state, program, [](const std::string& in, const std::string& out) {
        return std::vector<std::string>{in, "-auto-orient", "-define", "dds:compression=dxt5", out};
    });
}

// Argument: 0 the 256 x 256 photo, 1 the 30-frame 128 x 128 animation.
BENCHMARK(BM_Vtex)
    ->ArgName("animation")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nvcompress)
    ->ArgName("animation")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImageMagick)
    ->ArgName("animation")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

// Whole-process time and quality of vtex against the peer encoders ImageMagick and nvcompress
// -bc3 (DXT5 DDS with mip levels), on a 256 x 256 photo with soft transparent corners and a
// 30-frame 128 x 128 animation, all from the same Targa frames; and against libsquish's cluster
// fit, run in this process on the same mip levels vtex makes. After the runs a table gives, per
// encoder, the mean and best wall time and the processor time of one run, the colour PSNR of the
// largest level (visible pixels) and the alpha PSNR of every level, each level against that
// encoder's own uncompressed level so that only the block encoding counts, not the way each makes
// its levels; averaged over the frames. Counters colour_dB and alpha_dB give the largest level's
// figures in the usual report.
#include "ChildProcess.h"
#include "DdsLevels.h"
#include "PictureCompare.h"
#include "SyntheticPictures.h"
#include "TargaBytes.h"
#include "TempDir.h"
#include "compiler/FrameRange.h"
#include "compiler/LevelCodec.h"
#include "compiler/MipChain.h"
#include "compiler/VtfFormat.h"
#include "compiler/VtfReader.h"
#include "platform/FileReading.h"

#include <benchmark/benchmark.h>
#include <squish.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;
using tavrix::compiler::Image;

constexpr int kAnimationFrames = 30;
constexpr const char* kSource = "hl2/materialsrc/animated";

// The frames on disk in a work folder laid out like convt, removed at exit.
struct Workload {
    tavrix::testing::TempDir folder;
    fs::path root{folder.path()};
    std::vector<Image> photo{tavrix::testing::photoPicture(256, 256, true)};
    std::vector<Image> animation;

    Workload() {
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
    const char* name;
    fs::path folder;                 // the work folder
    std::vector<std::string> frames; // Targa paths below it
    const std::vector<Image>* sources;
};

Job job(bool animation) {
    Workload& w = workload();
    Job j{animation ? "animation" : "photo",
          w.root / (animation ? "animation" : "photo"),
          {},
          animation ? &w.animation : &w.photo};
    for (int i = 0; i < (animation ? kAnimationFrames : 1); ++i) {
        j.frames.push_back(std::string(kSource) + "/spray" +
                           (animation ? tavrix::compiler::frameNumberText(i + 1) : "") + ".tga");
    }
    return j;
}

// What one encoder achieved on one workload, for the table after the runs.
struct Row {
    double milliseconds = 0;     // one run: the whole process for programs, the encoding in process
    double bestMilliseconds = 0; // the fastest run: on a shared machine the fairest comparison
    double cpuMilliseconds = 0;  // the processor time of that run, all threads, user and system
    double colourDb = 0;         // largest level
    std::vector<double> alphaDb; // per level, largest first
};

// Filled as the benchmarks run: workload, then encoder, in the order they ran.
std::map<std::string, std::vector<std::pair<std::string, Row>>>& table() {
    static std::map<std::string, std::vector<std::pair<std::string, Row>>> rows;
    return rows;
}

void addRow(const Job& j, const std::string& encoder, const Row& row) {
    auto& rows = table()[j.name];
    for (auto& [name, existing] : rows) {
        if (name == encoder) {
            existing = row; // the benchmark's last, longest run counts
            return;
        }
    }
    rows.emplace_back(encoder, row);
}

// Per frame, every level as the encoder wrote it and as it was before compression (the largest
// one is the source itself).
struct FrameLevels {
    std::vector<Image> decoded;
    std::vector<Image> uncompressed;
};

// The figures averaged over the frames; false when a frame lacks a level.
bool measure(const Job& j, const std::vector<FrameLevels>& frames, Row& row) {
    const auto& sources = *j.sources;
    const int levels = tavrix::compiler::mipLevelCount(sources[0].width, sources[0].height);
    row.colourDb = 0;
    row.alphaDb.assign(static_cast<std::size_t>(levels), 0.0);
    for (std::size_t f = 0; f < sources.size(); ++f) {
        const FrameLevels& frame = frames[f];
        if (frame.decoded.size() < std::size_t(levels) ||
            frame.uncompressed.size() < std::size_t(levels))
            return false;
        row.colourDb += tavrix::testing::colourPsnr(sources[f], frame.decoded[0]);
        for (int level = 0; level < levels; ++level) {
            const Image& reference = level == 0 ? sources[f] : frame.uncompressed[level];
            row.alphaDb[level] += tavrix::testing::alphaPsnr(reference, frame.decoded[level]);
        }
    }
    row.colourDb /= double(sources.size());
    for (double& db : row.alphaDb)
        db /= double(sources.size());
    return true;
}

void report(benchmark::State& state, const Job& j, const std::string& encoder, Row row,
            const std::vector<FrameLevels>& frames) {
    if (!measure(j, frames, row)) {
        state.SkipWithError("an encoder's output could not be decoded");
        return;
    }
    state.counters["colour_dB"] = row.colourDb;
    state.counters["alpha_dB"] = row.alphaDb[0];
    addRow(j, encoder, row);
}

// Wall and processor time from the start of a benchmark's loop: on a shared machine the
// processor time says more about the work, the wall time about what a user waits.
class Stopwatch {
public:
    explicit Stopwatch(int who) : who_(who), wall_(std::chrono::steady_clock::now()), cpu_(cpu()) {}

    void stop(const benchmark::State& state, Row& row) const {
        const double runs = double(state.iterations());
        row.milliseconds =
            1000 * std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_).count() /
            runs;
        row.cpuMilliseconds = 1000 * (cpu() - cpu_) / runs;
        row.bestMilliseconds = best_;
    }

    // Wall time of each run, for the fastest one.
    void lap() {
        const auto now = std::chrono::steady_clock::now();
        const double lap = 1000 * std::chrono::duration<double>(now - lapStart_).count();
        best_ = best_ == 0 ? lap : std::min(best_, lap);
        lapStart_ = now;
    }
    double best() const { return best_; }

private:
    double cpu() const {
        rusage usage{};
        getrusage(who_, &usage);
        return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }

    int who_; // RUSAGE_CHILDREN for the programs, RUSAGE_SELF in process
    std::chrono::steady_clock::time_point wall_;
    double cpu_;
    std::chrono::steady_clock::time_point lapStart_ = wall_;
    double best_ = 0;
};

void BM_Vtex(benchmark::State& state) {
    const Job j = job(state.range(0) != 0);
    const std::string input = std::string(kSource) + (state.range(0) ? "/spray.txt" : "/spray.tga");
    Stopwatch stopwatch(RUSAGE_CHILDREN);
    for (auto _ : state) {
        const auto run = tavrix::testing::runProgram(
            TAVRIX_VTEX, {"-nopause", "-mkdir", "-shader", "LightmappedGeneric", input},
            j.folder.string(), false);
        if (run.exitCode != 0) {
            state.SkipWithError("vtex failed");
            return;
        }
        stopwatch.lap();
    }
    Row row;
    stopwatch.stop(state, row);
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
    std::vector<FrameLevels> frames;
    for (std::size_t i = 0; i < j.sources->size(); ++i) {
        FrameLevels frame;
        frame.uncompressed = tavrix::compiler::buildMipChain((*j.sources)[i]);
        for (int mip = 0; mip < header.value().mipCount; ++mip) {
            auto level =
                tavrix::compiler::decodeVtfFrame(bytes.value(), header.value(), mip, int(i));
            if (level.ok())
                frame.decoded.push_back(std::move(level.value()));
        }
        frames.push_back(std::move(frame));
    }
    report(state, j, "vtex", row, frames);
}

// The peer's arguments from the Targa frame to the DDS file, compressed or not.
using PeerArguments = std::vector<std::string> (*)(const std::string& in, const std::string& out,
                                                   bool compressed);

std::string ddsName(int frame, bool compressed) {
    return "peer/" + std::to_string(frame) + (compressed ? ".dds" : "-plain.dds");
}

bool runPeerOnce(const std::string& program, PeerArguments arguments, const Job& j,
                 bool compressed) {
    for (std::size_t i = 0; i < j.frames.size(); ++i) {
        const auto run = tavrix::testing::runProgram(
            program, arguments(j.frames[i], ddsName(int(i), compressed), compressed),
            j.folder.string(), false);
        if (run.exitCode != 0)
            return false;
    }
    return true;
}

// Runs a peer once per frame: neither writes several frames into one texture. The run without
// compression, for the reference levels, is not timed.
void runPeer(benchmark::State& state, const std::string& name, const std::string& program,
             PeerArguments arguments) {
    if (program.empty()) {
        state.SkipWithError("not installed: skipped");
        return;
    }
    const Job j = job(state.range(0) != 0);
    Stopwatch stopwatch(RUSAGE_CHILDREN);
    for (auto _ : state) {
        if (!runPeerOnce(program, arguments, j, true)) {
            state.SkipWithError("the peer encoder failed");
            return;
        }
        stopwatch.lap();
    }
    Row row;
    stopwatch.stop(state, row);
    if (!runPeerOnce(program, arguments, j, false)) {
        state.SkipWithError("the peer encoder failed without compression");
        return;
    }
    std::vector<FrameLevels> frames;
    for (std::size_t i = 0; i < j.frames.size(); ++i) {
        frames.push_back(
            {tavrix::bench::readDdsLevels((j.folder / ddsName(int(i), true)).string()),
             tavrix::bench::readDdsLevels((j.folder / ddsName(int(i), false)).string())});
    }
    report(state, j, name, row, frames);
}

void BM_Nvcompress(benchmark::State& state) {
    static const std::string program = tavrix::testing::findOnPath("nvcompress");
    runPeer(state, "nvcompress", program,
            [](const std::string& in, const std::string& out, bool compressed) {
                return std::vector<std::string>{compressed ? "-bc3" : "-rgb", in, out};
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
    runPeer(state, "ImageMagick", program,
            [](const std::string& in, const std::string& out, bool compressed) {
                return std::vector<std::string>{
                    in, "-auto-orient", "-define",
                    compressed ? "dds:compression=dxt5" : "dds:compression=none", out};
            });
}

// libsquish's cluster fit, the best single-pass encoder at hand, on vtex's own levels; the time
// is the encoding alone, in this process.
void BM_LibsquishClusterFit(benchmark::State& state) {
    const Job j = job(state.range(0) != 0);
    constexpr int kFlags = squish::kDxt5 | squish::kColourClusterFit;
    std::vector<std::vector<Image>> chains;
    for (const Image& source : *j.sources)
        chains.push_back(tavrix::compiler::buildMipChain(source));
    std::vector<std::vector<std::vector<unsigned char>>> blocks(chains.size());
    Stopwatch stopwatch(RUSAGE_SELF);
    for (auto _ : state) {
        for (std::size_t f = 0; f < chains.size(); ++f) {
            blocks[f].clear();
            for (const Image& level : chains[f]) {
                std::vector<unsigned char> out(static_cast<std::size_t>(
                    squish::GetStorageRequirements(level.width, level.height, kFlags)));
                squish::CompressImage(level.rgba.data(), level.width, level.height, out.data(),
                                      kFlags);
                blocks[f].push_back(std::move(out));
            }
        }
        stopwatch.lap();
    }
    Row row;
    stopwatch.stop(state, row);
    std::vector<FrameLevels> frames;
    for (std::size_t f = 0; f < chains.size(); ++f) {
        FrameLevels frame;
        for (std::size_t level = 0; level < chains[f].size(); ++level) {
            const Image& plain = chains[f][level];
            Image decoded(plain.width, plain.height);
            squish::DecompressImage(decoded.rgba.data(), plain.width, plain.height,
                                    blocks[f][level].data(), kFlags);
            frame.decoded.push_back(std::move(decoded));
        }
        frame.uncompressed = std::move(chains[f]);
        frames.push_back(std::move(frame));
    }
    report(state, j, "libsquish cluster fit", row, frames);
}

const Row* findRow(const std::vector<std::pair<std::string, Row>>& rows, const std::string& name) {
    for (const auto& [encoder, row] : rows) {
        if (encoder == name)
            return &row;
    }
    return nullptr;
}

// Whether vtex meets its goals where the figures are there: alpha at every level at least
// ImageMagick's, colour within 0.1 dB of libsquish's cluster fit, time below ImageMagick's.
void printGoals(const std::vector<std::pair<std::string, Row>>& rows) {
    const Row* vtex = findRow(rows, "vtex");
    const Row* magick = findRow(rows, "ImageMagick");
    const Row* squish = findRow(rows, "libsquish cluster fit");
    if (!vtex)
        return;
    if (magick) {
        int below = 0;
        for (std::size_t level = 0; level < vtex->alphaDb.size(); ++level)
            below += vtex->alphaDb[level] < magick->alphaDb[level] ? 1 : 0;
        std::printf("  alpha at least ImageMagick's at every level: %s\n",
                    below == 0 ? "yes" : "NO");
        std::printf("  whole process below ImageMagick's: %s (best run %.1f ms against %.1f ms; "
                    "mean %.1f ms against %.1f ms; processor time %.1f ms against %.1f ms)\n",
                    vtex->bestMilliseconds < magick->bestMilliseconds ? "yes" : "NO",
                    vtex->bestMilliseconds, magick->bestMilliseconds, vtex->milliseconds,
                    magick->milliseconds, vtex->cpuMilliseconds, magick->cpuMilliseconds);
    }
    if (squish) {
        const double difference = vtex->colourDb - squish->colourDb;
        std::printf("  colour within 0.1 dB of libsquish's cluster fit: %s (%+.3f dB)\n",
                    difference >= -0.1 ? "yes" : "NO", difference);
    }
}

void printTable() {
    for (const auto& [workload, rows] : table()) {
        std::printf("\n%s: mean and best wall time and mean processor time of one run in ms "
                    "(programs: the whole process; libsquish: encoding in process), colour dB of "
                    "the largest level, alpha dB by level\n",
                    workload.c_str());
        std::printf("%-22s %9s %9s %9s %8s", "encoder", "time", "best", "cpu", "colour");
        for (std::size_t level = 0; level < rows.front().second.alphaDb.size(); ++level)
            std::printf("     L%zu", level);
        std::printf("\n");
        for (const auto& [encoder, row] : rows) {
            std::printf("%-22s %9.1f %9.1f %9.1f %8.2f", encoder.c_str(), row.milliseconds,
                        row.bestMilliseconds, row.cpuMilliseconds, row.colourDb);
            for (double db : row.alphaDb)
                std::printf(" %6.2f", db);
            std::printf("\n");
        }
        printGoals(rows);
    }
}

// Argument: 0 the 256 x 256 photo, 1 the 30-frame 128 x 128 animation.
BENCHMARK(BM_Vtex)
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
BENCHMARK(BM_Nvcompress)
    ->ArgName("animation")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibsquishClusterFit)
    ->ArgName("animation")
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printTable();
    return 0;
}

// Pictures at the edge of what Tavrix takes, through `tavrix create` as a user runs it: a
// 100-megapixel camera photo (12000 x 8400 JPEG) must build with a peak resident size under
// 1 GB, and a 20000 x 20000 PNG (a valid file of about 1 MB) must be refused within 100 ms.
#include "SprayTree.h"
#include "TempDir.h"
#include "picture/PictureHeader.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <arpa/inet.h>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kPhotoWidth = 12000;
constexpr int kPhotoHeight = 8400;
constexpr std::uint32_t kHugeSide = 20000;

std::string bigEndian(std::uint32_t value) {
    const std::uint32_t stored = htonl(value);
    return std::string(reinterpret_cast<const char*>(&stored), 4);
}

std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const auto crc =
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return bigEndian(static_cast<std::uint32_t>(data.size())) + body +
           bigEndian(static_cast<std::uint32_t>(crc));
}

// A valid grey PNG of side x side black pixels. Its filtered rows are nothing but zero bytes, and
// deflate blocks ended by a full flush start afresh, so one compressed megabyte of zeros is
// written as often as it is needed instead of compressing 400 MB.
void writeBlackPng(const fs::path& path, std::uint32_t side) {
    const std::uint64_t raw = std::uint64_t{side} * (side + 1);
    const std::string zeros(1 << 20, '\0');
    const auto deflated = [&zeros](std::size_t length, int flush) {
        z_stream stream{};
        deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
        std::string out(deflateBound(&stream, length) + 64, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = static_cast<uInt>(length);
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, flush);
        out.resize(stream.total_out);
        deflateEnd(&stream);
        return out;
    };
    const std::string block = deflated(zeros.size(), Z_FULL_FLUSH);
    std::string data = "\x78\xDA"; // zlib header: deflate, best compression
    std::uint64_t done = 0;
    for (; done + zeros.size() < raw; done += zeros.size())
        data += block;
    data += deflated(static_cast<std::size_t>(raw - done), Z_FINISH);
    // Adler-32 of zeros: the sum of bytes stays 1, the sum of sums grows by one a byte.
    data += bigEndian(static_cast<std::uint32_t>(raw % 65521) << 16 | 1);
    const std::string header = bigEndian(side) + bigEndian(side) + std::string("\x08\0\0\0\0", 5);
    tavrix::testing::writeFile(path, "\x89PNG\r\n\x1A\n" + pngChunk("IHDR", header) +
                                         pngChunk("IDAT", data) + pngChunk("IEND", ""));
}

void writePhoto(const fs::path& path) {
    FIBITMAP* photo = FreeImage_Allocate(kPhotoWidth, kPhotoHeight, 24);
    for (int y = 0; y < kPhotoHeight; ++y) {
        BYTE* row = FreeImage_GetScanLine(photo, y);
        for (int x = 0; x < kPhotoWidth; ++x) {
            row[3 * x + 0] = static_cast<BYTE>(x / 47);
            row[3 * x + 1] = static_cast<BYTE>(y / 33);
            row[3 * x + 2] = static_cast<BYTE>((x ^ y) * 7);
        }
    }
    const bool saved = FreeImage_Save(FIF_JPEG, photo, path.c_str(), 90);
    FreeImage_Unload(photo);
    if (!saved)
        throw std::runtime_error("cannot write " + path.string());
}

// A program directory with the real compiler, a Steam tree under its own HOME, and the two
// pictures; removed at exit.
struct Workload {
    tavrix::testing::TempDir root;
    fs::path program = root.path() / "program";
    fs::path photo = root.path() / "camera.jpg";
    fs::path huge = root.path() / "huge.png";

    Workload() {
        tavrix::testing::preparePortableProgram(program, TAVRIX_PROGRAM);
        const fs::path home = root.path() / "home";
        tavrix::testing::prepareSteamTree(home);
        setenv("HOME", home.c_str(), 1);
        writePhoto(photo);
        writeBlackPng(huge, kHugeSide);
    }
};

Workload& workload() {
    static Workload instance;
    return instance;
}

struct Run {
    int status = -1;
    long peakKilobytes = 0; // the largest of the program and the compiler it waited for
};

Run runTavrix(const std::vector<std::string>& arguments, const fs::path& folder) {
    const std::string tavrix = (workload().program / "tavrix").string();
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(tavrix.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (chdir(folder.c_str()) == 0 && freopen("/dev/null", "w", stdout) &&
            freopen("/dev/null", "w", stderr))
            execv(tavrix.c_str(), argv.data());
        _exit(127);
    }
    Run run;
    int status = 0;
    rusage usage{};
    if (child > 0 && wait4(child, &status, 0, &usage) == child && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

void BM_Create100MegapixelJpeg(benchmark::State& state) {
    Workload& w = workload();
    long peak = 0;
    for (auto _ : state) {
        // As it is, the largest build there is: a 4096 x 4096 spray, installed with the warning
        // that it is over the game's limit (fitted, it would be 512 x 512).
        const Run run = runTavrix({"create", "--as-is", w.photo.string()}, w.program);
        if (run.status != 1)
            state.SkipWithError("the build failed");
        peak = std::max(peak, run.peakKilobytes);
    }
    state.counters["peak_rss_mb"] = static_cast<double>(peak) / 1024;
}
BENCHMARK(BM_Create100MegapixelJpeg)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// What Add, the gauge and the popup do: the header read that refuses it.
void BM_RefuseHugePngHeader(benchmark::State& state) {
    const std::string huge = workload().huge.string();
    for (auto _ : state) {
        const auto header = tavrix::picture::readPictureHeader(huge);
        if (!header.tooLarge)
            state.SkipWithError("the picture was not refused");
    }
}
BENCHMARK(BM_RefuseHugePngHeader)->Unit(benchmark::kMillisecond);

// The whole command, start-up included.
void BM_RefuseHugePngCreate(benchmark::State& state) {
    Workload& w = workload();
    for (auto _ : state) {
        if (runTavrix({"create", w.huge.string()}, w.program).status != 1)
            state.SkipWithError("the picture was not refused");
    }
}
BENCHMARK(BM_RefuseHugePngCreate)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

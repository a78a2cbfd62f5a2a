// The fit window's two promises for a GIF of 783 frames of 640 x 421: its table (every frame size
// with its step, frames, bytes and speed, at both limits) comes from the frame count and the
// delays alone, in well under 50 ms; and the preview shows its first frame within 200 ms of
// opening. The window is timed from its construction to the first frame of its default line
// (64 x 64) on screen, the event loop running; the preview alone from play() to its first frame
// for the frames as they are (512 x 512). Each run starts with a cold cache.
#include "BenchSupport.h"
#include "app/core/FitChoices.h"
#include "app/ui/FitWindow.h"
#include "info/AnimationPreview.h"

#include <FreeImage.h>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThreadPool>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kGifFrames = 783;
constexpr int kWidth = 640;
constexpr int kHeight = 421;
constexpr int kFrameFiles = 24;

// Frame files as the GIF import writes them: one 640 x 421 GIF each, removed when the run ends.
class FrameFiles {
public:
    FrameFiles() {
        for (int frame = 0; frame < kFrameFiles; ++frame) {
            FIBITMAP* bitmap = FreeImage_Allocate(kWidth, kHeight, 24);
            for (int y = 0; y < kHeight; ++y) {
                BYTE* line = FreeImage_GetScanLine(bitmap, y);
                for (int x = 0; x < kWidth * 3; ++x)
                    line[x] = static_cast<BYTE>((x / 3 + y * 2 + frame * 9) & 0xff);
            }
            FIBITMAP* indexed = FreeImage_ColorQuantize(bitmap, FIQ_WUQUANT);
            const fs::path path = run_.path() / ("frame" + std::to_string(frame) + ".gif");
            FreeImage_Save(FIF_GIF, indexed, path.c_str(), 0);
            FreeImage_Unload(indexed);
            FreeImage_Unload(bitmap);
            paths_.push_back(path.string());
        }
    }
    const std::vector<std::string>& paths() const { return paths_; }

private:
    tavrix::bench::RunFolder run_;
    std::vector<std::string> paths_;
};

const FrameFiles& frameFiles() {
    static const FrameFiles files;
    return files;
}

// Everything the window shows of its table: both limits, the speed of every line.
void fitTable783Frames(benchmark::State& state) {
    const std::vector<std::uint16_t> delays(kGifFrames, 4);
    for (auto _ : state) {
        tavrix::app::FitChoices choices(kGifFrames, delays, tavrix::sizing::kSprayLimit);
        double speeds = 0;
        for (const std::int64_t limit :
             {tavrix::sizing::kSprayLimit, tavrix::sizing::kGameClientLimit}) {
            choices.setLimit(limit);
            for (const tavrix::sizing::FitLine& line : choices.lines())
                speeds += choices.speed(line.framesKept).value_or(0);
        }
        benchmark::DoNotOptimize(speeds);
    }
}
BENCHMARK(fitTable783Frames)->Unit(benchmark::kMicrosecond);

// Waits until the preview shows a frame; the milliseconds since `clock` started.
double untilFirstFrame(tavrix::info::AnimationPreview& preview, const QElapsedTimer& clock) {
    QEventLoop loop;
    QObject::connect(&preview, &tavrix::info::AnimationPreview::frameShown, &loop,
                     &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (preview.shownFrame() < 0)
        loop.exec();
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

// A closed preview leaves its worker to finish the frame in hand; the run waits for it, so that no
// frame is still being read when the next run starts or the program's statics (the frame files,
// the application) go at exit.
void settleDecoding() {
    QThreadPool::globalInstance()->waitForDone();
}

// From opening the window for 783 frames to its default line's first frame on screen.
void fitWindowFirstFrame(benchmark::State& state) {
    tavrix::bench::application();
    const tavrix::config::IniFile texts(std::string(TAVRIX_SOURCE_DIR) + "/resources/language.ini");
    tavrix::app::FitRequest request;
    for (int frame = 0; frame < kGifFrames; ++frame)
        request.entries.push_back(frameFiles().paths()[frame % kFrameFiles]);
    request.asIs = {request.entries, 512, 512};
    request.delays = std::vector<std::uint16_t>(kGifFrames, 4);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        tavrix::app::FitWindow window(texts, request);
        window.show();
        state.SetIterationTime(untilFirstFrame(*window.preview(), clock));
        if (window.preview()->shownFrame() < 0)
            state.SkipWithError("no frame was shown");
    }
    settleDecoding();
}
BENCHMARK(fitWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// From play() to the first frame on screen.
void previewFirstFrame(benchmark::State& state) {
    tavrix::bench::application();
    const int side = static_cast<int>(state.range(0));
    const tavrix::sizing::AnimationPlan plan{frameFiles().paths(), side, side};
    for (auto _ : state) {
        tavrix::info::AnimationPreview preview;
        preview.resize(256, 256);
        preview.show();
        QElapsedTimer clock;
        clock.start();
        preview.play(plan);
        state.SetIterationTime(untilFirstFrame(preview, clock));
        if (preview.shownFrame() < 0)
            state.SkipWithError("no frame was shown");
    }
    settleDecoding();
}
BENCHMARK(previewFirstFrame)->Arg(512)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

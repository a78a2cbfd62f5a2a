// What the main dialog costs while it waits: the gauge runs four times a second and needs the
// first entry's mapped size. With a 4000 x 4000 PNG first, decoding it each time would keep a
// core busy; the dialog should stay far below 2 % of one core.
#include "BenchSupport.h"
#include "app/core/PictureSize.h"
#include "app/core/Session.h"
#include "app/presenters/FileChooser.h"
#include "app/ui/SprayDialog.h"
#include "picture/FramePicture.h"
#include "platform/Registry.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

class NoSteam : public tavrix::platform::Registry {
public:
    bool canOpen(tavrix::platform::Hive, std::string_view) const override { return true; }
    std::optional<std::string> value(tavrix::platform::Hive, std::string_view,
                                     std::string_view) const override {
        return std::nullopt;
    }
};

class NoFiles : public tavrix::app::FileChooser {
public:
    void chooseFiles(const tavrix::app::OpenFileRequest&, Chosen chosen) override {
        chosen(std::nullopt);
    }
};

// A folder of this run with a 4000 x 4000 PNG in it, removed when the run ends.
class BenchFolder {
public:
    BenchFolder() : picture_(run_.path() / "big.png") {
        FIBITMAP* bitmap = FreeImage_Allocate(4000, 4000, 24);
        for (int y = 0; y < 4000; ++y) {
            BYTE* line = FreeImage_GetScanLine(bitmap, y);
            for (int x = 0; x < 4000 * 3; ++x)
                line[x] = static_cast<BYTE>((x * 7 + y * 13) & 0xff);
        }
        FreeImage_Save(FIF_PNG, bitmap, picture_.c_str(), PNG_Z_BEST_SPEED);
        FreeImage_Unload(bitmap);
    }

    const fs::path& folder() const { return run_.path(); }
    const fs::path& picture() const { return picture_; }

private:
    tavrix::bench::RunFolder run_;
    fs::path picture_;
};

const BenchFolder& benchFolder() {
    static const BenchFolder folder;
    return folder;
}

double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The dialog shown with the big picture as its only entry and the animation box ticked, left
// alone for the given seconds; reports the share of one core it used.
void idleDialogCpu(benchmark::State& state) {
    tavrix::bench::application();
    const fs::path program = benchFolder().folder() / "program";
    fs::create_directories(program);
    tavrix::bench::SilentPrompt prompt;
    tavrix::bench::SilentBoxes boxes;
    NoFiles files;
    tavrix::app::SprayDialog dialog(
        *tavrix::app::Session::start(prompt, NoSteam(),
                                     tavrix::platform::Installation::portableAt(program.string())),
        boxes, files);
    dialog.addImages({benchFolder().picture().string()});
    while (dialog.busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    dialog.show();
    const int seconds = static_cast<int>(state.range(0));
    double share = 0;
    for (auto _ : state) {
        const double before = processCpuSeconds();
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        const double used = processCpuSeconds() - before;
        share = used / seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["core_percent"] = share * 100;
}
BENCHMARK(idleDialogCpu)->Arg(10)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// What each gauge run would cost if it read the first picture's size again, and what it would
// cost if it decoded the picture.
void readFirstPictureSize(benchmark::State& state) {
    const std::string path = benchFolder().picture().string();
    for (auto _ : state)
        benchmark::DoNotOptimize(tavrix::app::readMappedSize(path));
}
BENCHMARK(readFirstPictureSize)->Unit(benchmark::kMillisecond);

void decodeFirstPicture(benchmark::State& state) {
    const std::string path = benchFolder().picture().string();
    for (auto _ : state)
        benchmark::DoNotOptimize(tavrix::picture::loadFrameImage(path).ok());
}
BENCHMARK(decodeFirstPicture)->Unit(benchmark::kMillisecond);

} // namespace

// How late the dialog's event loop gets while it works: a 10 ms timer runs beside the work and
// its longest delay past its due time is reported (worst_lateness_ms; the goal is below 100),
// offscreen, with the real texture compiler. Workloads, as players meet them:
// - Create of 20 photos of 24 megapixels (6000 x 4000 JPEG);
// - Add of 50 such photos;
// - the import of a 783-frame 640 x 421 GIF with a local colour table in every frame.
// CTest's short run sets TAVRIX_BENCH_QUICK: 2 photos of 1600 x 1200 and a GIF of 20 frames.
#include "BenchSupport.h"
#include "PlayerGif.h"
#include "app/core/Session.h"
#include "app/presenters/FileChooser.h"
#include "app/ui/SingleFitWindow.h"
#include "app/ui/SprayDialog.h"
#include "steam/SteamRegistry.h"

#include <FreeImage.h>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool quick() {
    return std::getenv("TAVRIX_BENCH_QUICK") != nullptr;
}

struct Sizes {
    int photoWidth;
    int photoHeight;
    int createPhotos;
    int addPhotos;
    int gifFrames;
};

Sizes sizes() {
    return quick() ? Sizes{1600, 1200, 2, 5, 20} : Sizes{6000, 4000, 20, 50, 783};
}

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A photo-like JPEG: smooth colour with fine grain, which decodes as slowly as a camera's.
void writePhoto(const fs::path& path, int width, int height) {
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 24);
    unsigned grain = 12345;
    for (int y = 0; y < height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x) {
            grain = grain * 1103515245u + 12345u;
            const int noise = static_cast<int>((grain >> 16) & 15);
            line[3 * x] = static_cast<BYTE>((x * 255 / width + noise) & 0xff);
            line[3 * x + 1] = static_cast<BYTE>((y * 255 / height + noise) & 0xff);
            line[3 * x + 2] = static_cast<BYTE>(((x + y) / 16 + noise) & 0xff);
        }
    }
    const bool saved = FreeImage_Save(FIF_JPEG, bitmap, path.c_str(), JPEG_QUALITYGOOD) != 0;
    FreeImage_Unload(bitmap);
    if (!saved)
        throw std::runtime_error("cannot write " + path.string());
}

// Made once for the run: a program directory with the real compiler, Steam's folder under a HOME
// of its own, the photos (one picture under many names) and the GIF.
struct Workload {
    tavrix::bench::RunFolder run;
    fs::path program = run.path() / "program";
    fs::path home = run.path() / "home";
    std::vector<std::string> photos;
    std::string gif;

    Workload() {
        const Sizes s = sizes();
        writeText(program / "settings.ini", "[DEBUG]\n");
        fs::copy_file(fs::path(TAVRIX_SOURCE_DIR) / "resources/language.ini",
                      program / "language.ini");
        for (const char* folder :
             {"convt/hl2/materialsrc/animated", "convt/hl2/materials/animated", "convt/imports"})
            fs::create_directories(program / folder);
        fs::create_symlink(TAVRIX_VTEX, program / "convt/vtex");
        writeText(home / ".steam/registry.vdf",
                  "\"Registry\" { \"HKCU\" { \"Software\" { \"Valve\" { \"Steam\" {\n"
                  "\"language\" \"english\" } } } } }\n");
        fs::create_directories(home /
                               ".local/share/Steam/steamapps/alice/counter-strike source/cstrike");
        setenv("HOME", home.c_str(), 1);

        const fs::path first = run.path() / "photos/photo00.jpg";
        fs::create_directories(first.parent_path());
        writePhoto(first, s.photoWidth, s.photoHeight);
        photos.push_back(first.string());
        for (int i = 1; i < std::max(s.createPhotos, s.addPhotos); ++i) {
            const fs::path photo =
                run.path() / "photos" /
                ("photo" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".jpg");
            fs::create_hard_link(first, photo);
            photos.push_back(photo.string());
        }

        const tavrix::testing::GifBuilder built = tavrix::testing::playerGif(s.gifFrames);
        gif = (run.path() / "dance.gif").string();
        std::ofstream(gif, std::ios::binary)
            .write(reinterpret_cast<const char*>(built.bytes().data()),
                   static_cast<std::streamsize>(built.bytes().size()));
    }
};

Workload& workload() {
    static Workload instance;
    return instance;
}

class GivenFiles : public tavrix::app::FileChooser {
public:
    void chooseFiles(const tavrix::app::OpenFileRequest&, Chosen chosen) override { chosen(files); }
    std::vector<std::string> files;
};

// A 10 ms timer beside the work; the longest it waited past its due time.
class LatenessMeter {
public:
    LatenessMeter() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(kIntervalMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            worstNs_ = std::max(worstNs_, now - last_ - kIntervalMs * 1'000'000);
            last_ = now;
        });
    }

    void start() {
        clock_.start();
        last_ = 0;
        worstNs_ = 0;
        timer_.start();
    }
    // The worst lateness in ms, the time the work took counted until the timer last ran.
    double stop() {
        // The last stretch counts too: the work's end may have held the loop.
        const qint64 now = clock_.nsecsElapsed();
        worstNs_ = std::max(worstNs_, now - last_ - kIntervalMs * 1'000'000);
        timer_.stop();
        return static_cast<double>(worstNs_) / 1e6;
    }
    double seconds() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

private:
    static constexpr int kIntervalMs = 10;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 worstNs_ = 0;
};

// Runs `work` on a shown dialog for each iteration and reports the worst lateness of all.
// The window's work hands its result back through the event loop, which runs meanwhile.
void waitForWork(const tavrix::app::SprayDialog& dialog) {
    while (dialog.busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

template <typename Prepare, typename Work>
void measure(benchmark::State& state, Prepare prepare, Work work) {
    tavrix::bench::application();
    Workload& w = workload();
    double worst = 0;
    for (auto _ : state) {
        tavrix::bench::SilentPrompt prompt;
        tavrix::bench::SilentBoxes boxes;
        GivenFiles files;
        tavrix::app::SprayDialog dialog(
            *tavrix::app::Session::start(
                prompt, tavrix::steam::SteamRegistry(w.home.string()),
                tavrix::platform::Installation::portableAt(w.program.string())),
            boxes, files);
        dialog.show();
        prepare(dialog, files);
        QCoreApplication::processEvents();
        LatenessMeter meter;
        meter.start();
        work(dialog);
        worst = std::max(worst, meter.stop());
        state.SetIterationTime(meter.seconds());
    }
    state.counters["worst_lateness_ms"] = worst;
}

void createPhotos(benchmark::State& state) {
    const int count = sizes().createPhotos;
    measure(
        state,
        [&](tavrix::app::SprayDialog& dialog, GivenFiles&) {
            const std::vector<std::string>& all = workload().photos;
            dialog.addImages({all.begin(), all.begin() + count});
            waitForWork(dialog);
        },
        [](tavrix::app::SprayDialog& dialog) {
            // The photos are over the game's limit: the fit page comes, and is taken as offered.
            QTimer answer;
            QObject::connect(&answer, &QTimer::timeout, [] {
                if (auto* fit = qobject_cast<tavrix::app::SingleFitWindow*>(
                        QApplication::activeModalWidget()))
                    fit->createButton()->click();
            });
            answer.start(10);
            dialog.findChild<QPushButton*>("createButton")->click();
            waitForWork(dialog);
        });
    state.counters["photos"] = count;
}
BENCHMARK(createPhotos)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void addPhotos(benchmark::State& state) {
    const int count = sizes().addPhotos;
    measure(
        state,
        [&](tavrix::app::SprayDialog&, GivenFiles& files) {
            const std::vector<std::string>& all = workload().photos;
            files.files.assign(all.begin(), all.begin() + count);
        },
        [](tavrix::app::SprayDialog& dialog) {
            dialog.findChild<QPushButton*>("addButton")->click();
            waitForWork(dialog);
            // The gauge measures the first photo after Add: wait for that too.
            while (dialog.gaugeMeasuring())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        });
    state.counters["photos"] = count;
}
BENCHMARK(addPhotos)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void importGif(benchmark::State& state) {
    measure(
        state, [](tavrix::app::SprayDialog&, GivenFiles&) {},
        [](tavrix::app::SprayDialog& dialog) {
            dialog.importAnimatedGif(workload().gif);
            waitForWork(dialog);
        });
    state.counters["frames"] = sizes().gifFrames;
}
BENCHMARK(importGif)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

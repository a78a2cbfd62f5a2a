// The cost of the shared display order on a frame list of imported GIF frames: sorting it whole,
// and filling a list box one insertion at a time.
#include "platform/DisplayOrder.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> framePaths(int count) {
    std::vector<std::string> paths;
    for (int i = count; i > 0; --i)
        paths.push_back("/home/player/Tavrix/convt/imports/Frame_" + std::to_string(i % 7) +
                        "_Über_" + std::to_string(i) + ".gif");
    return paths;
}

void sortFrames(benchmark::State& state) {
    const std::vector<std::string> paths = framePaths(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::string> copy = paths;
        tavrix::platform::sortForDisplay(copy);
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(sortFrames)->Arg(100)->Arg(1000);

void insertFramesOneByOne(benchmark::State& state) {
    const std::vector<std::string> paths = framePaths(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::string> box;
        for (const std::string& path : paths)
            box.insert(box.begin() + static_cast<std::ptrdiff_t>(
                                         tavrix::platform::sortedInsertPosition(box, path)),
                       path);
        benchmark::DoNotOptimize(box.data());
    }
}
BENCHMARK(insertFramesOneByOne)->Arg(100)->Arg(1000);

} // namespace

// Imports, as the program does, a small WAD3 file whose 20,000 directory entries all point at one
// 512 x 512 texture: every entry is checked, but only the last is encoded and written.
#include "import/ImportFlow.h"

#include "ScriptedPrompt.h"
#include "TempDir.h"
#include "Wad3Builder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr std::uint32_t kEntries = 20000;

std::vector<std::uint8_t> manyEntriesOfOneTexture() {
    tavrix::testing::Wad3File wad =
        tavrix::testing::buildWad3({tavrix::testing::sampleTexture(512, 512, 256)});
    const std::vector<std::uint8_t> entry(wad.bytes.begin() + static_cast<long>(wad.entry(0)),
                                          wad.bytes.begin() + static_cast<long>(wad.entry(1)));
    for (std::uint32_t i = 1; i < kEntries; ++i)
        wad.bytes.insert(wad.bytes.end(), entry.begin(), entry.end());
    wad.set32(4, kEntries);
    return wad.bytes;
}

void BM_ImportWadOfManyEntries(benchmark::State& state) {
    tavrix::testing::TempDir dir;
    tavrix::testing::writeFile(dir.file("many.wad"), manyEntriesOfOneTexture());
    std::filesystem::create_directories(dir.file("convt/imports"));
    tavrix::testing::ScriptedPrompt prompt;
    tavrix::import::ImportCounter counter;
    for (auto _ : state) {
        if (!tavrix::import::importHalfLifeSpray(dir.file("many.wad"), dir.str(), counter, prompt)
                 .ok())
            std::abort();
    }
    state.counters["entries"] = kEntries;
}

} // namespace

BENCHMARK(BM_ImportWadOfManyEntries)->Unit(benchmark::kMillisecond);

// Every message reads language.ini anew; this keeps that look-up cheap.
#include "config/LanguageTexts.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

void BM_LanguageLookup(benchmark::State& state) {
    const tavrix::config::IniFile reader(std::string(TAVRIX_RESOURCES) + "/language.ini");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            tavrix::config::languageText(reader, tavrix::config::lang::kStaticNewSize));
}
BENCHMARK(BM_LanguageLookup);

} // namespace

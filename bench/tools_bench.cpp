// The author's tools on the shipped story (targets in brackets):
//   LintWholeGame            `chapters lint`: every script of every language present  [1 s]
//   AutoplayEveryLanguage    `chapters autoplay`: every chapter of every language
//                            present, seed 1                                           [60 s]
#include <benchmark/benchmark.h>

#include <string>

#include "game/autoplay.h"
#include "game/lint.h"

namespace {

const std::string kAssets = std::string(FC_SOURCE_DIR) + "/assets";

void LintWholeGame(benchmark::State& state) {
  std::size_t scripts = 0;
  for (auto _ : state) {
    const fc::LintResult r = fc::lintStory(kAssets);
    scripts = static_cast<std::size_t>(r.scripts);
    benchmark::DoNotOptimize(r.findings.size());
  }
  state.counters["scripts"] = static_cast<double>(scripts);
}

void AutoplayEveryLanguage(benchmark::State& state) {
  std::size_t chapters = 0;
  for (auto _ : state) {
    fc::AutoplayOptions o;
    o.assetsRoot = kAssets;
    const fc::AutoplayResult r = fc::autoplay(o);
    chapters = r.chapters.size();
    benchmark::DoNotOptimize(r.ok());
  }
  state.counters["chapters"] = static_cast<double>(chapters);
}

}  // namespace

BENCHMARK(LintWholeGame)->Unit(benchmark::kMillisecond);
BENCHMARK(AutoplayEveryLanguage)->Unit(benchmark::kMillisecond)->Iterations(3);

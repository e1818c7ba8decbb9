// The cost of the game's pictures, rasterized cold as prepare() does off the main thread:
// every background at its full 2160 x 1920 (the budget is 60 ms for the slowest), every
// figure at its stage size, a face and the largest interface pictures.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/debug.h"
#include "platform/render/svg_rasterizer.h"

namespace {

const std::string kRes = std::string(FC_SOURCE_DIR) + "/assets/Data/Resources/";

void rasterize(benchmark::State& state, const std::string& sprite, int w, int h) {
  fc::Debug debug;
  debug.setEcho(false);
  fc::SvgRasterizer images(debug);
  const std::string path = kRes + sprite + ".svg";
  for (auto _ : state) {
    fc::Raster r = images.rasterize(path, w, h);
    if (!r.surface) {
      state.SkipWithError(("cannot rasterize " + sprite).c_str());
      break;
    }
    benchmark::DoNotOptimize(r.surface.get());
  }
}

void BM_Background(benchmark::State& state) {
  rasterize(state, "Backgrounds/" + std::to_string(state.range(0)), 2160, 1920);
}
BENCHMARK(BM_Background)->DenseRange(1, 27)->Unit(benchmark::kMillisecond);

void BM_Figure(benchmark::State& state) {
  static const char* figures[] = {"Dresses/Kate/6", "Dresses/Mother/3", "Dresses/Mike/1",
                                  "Dresses/Sophie/1"};
  rasterize(state, figures[state.range(0)], 936, 1872);
}
BENCHMARK(BM_Figure)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_Face(benchmark::State& state) {
  rasterize(state, "Expressions/Kate/6", 374, 374);
}
BENCHMARK(BM_Face)->Unit(benchmark::kMillisecond);

void BM_Interface(benchmark::State& state) {
  static const char* pictures[] = {"Ui/ThinkingLayer", "Ui/BreakOverlay", "Ui/WrapUpLeft",
                                   "Ui/StartupBackground"};
  rasterize(state, pictures[state.range(0)], 1080, 1920);
}
BENCHMARK(BM_Interface)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

// The cost of the game's pictures, rasterized cold as prepare() does off the main thread:
// every numbered background found under Backgrounds/ at its full 2160 x 1920, every figure at
// its stage size, a face and the largest interface pictures. After the runs it names the
// slowest background against its budget of 60 ms (the median when --benchmark_repetitions is
// given) on stderr, and exits 1 when it is over.
//
//   taskset -c 3 build/art_bench --benchmark_filter=Background --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/debug.h"
#include "platform/render/svg_rasterizer.h"

namespace {

const std::string kRes = std::string(FC_SOURCE_DIR) + "/assets/Data/Resources/";
constexpr double kBackgroundBudgetMs = 60;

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

// The numbered backgrounds the game ships, in number order.
std::vector<int> backgroundNumbers() {
  std::vector<int> numbers;
  for (const auto& entry : std::filesystem::directory_iterator(kRes + "Backgrounds")) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() != ".svg" || stem.empty() ||
        !std::all_of(stem.begin(), stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    numbers.push_back(std::stoi(stem));
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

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

// The title lettering at the size the first screen shows it: the slowest picture there.
void BM_Logo(benchmark::State& state) {
  rasterize(state, "Ui/Logo", 432, 192);
}
BENCHMARK(BM_Logo)->Unit(benchmark::kMillisecond);

// The usual display, plus a note of each background's time for the summary.
class BackgroundReporter : public benchmark::BenchmarkReporter {
 public:
  explicit BackgroundReporter(benchmark::BenchmarkReporter* display) : display_(display) {}

  bool ReportContext(const Context& context) override { return display_->ReportContext(context); }

  void ReportRuns(const std::vector<Run>& runs) override {
    display_->ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_name.function_name != "BM_Background" || run.error_occurred) continue;
      const double ms = run.GetAdjustedRealTime() * toMs(run.time_unit);
      Times& t = times_[std::stoi(run.run_name.args)];
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") t.median = ms;
      if (run.run_type == Run::RT_Iteration) t.runs.push_back(ms);
    }
  }

  void Finalize() override {
    display_->Finalize();
    if (times_.empty()) return;
    int slowest = 0;
    double worst = -1;
    for (auto& [number, t] : times_) {
      const double ms = t.value();
      if (ms > worst) worst = ms, slowest = number;
    }
    over_ = worst > kBackgroundBudgetMs;
    std::fprintf(stderr, "slowest of %zu backgrounds: %d at %.1f ms (budget %.0f ms)%s\n",
                 times_.size(), slowest, worst, kBackgroundBudgetMs, over_ ? ": OVER" : "");
  }

  bool over() const { return over_; }

 private:
  struct Times {
    double median = -1;
    std::vector<double> runs;
    double value() {
      if (median >= 0 || runs.empty()) return median;
      std::sort(runs.begin(), runs.end());
      return runs[runs.size() / 2];
    }
  };
  static double toMs(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond:
        return 1e-6;
      case benchmark::kMicrosecond:
        return 1e-3;
      case benchmark::kMillisecond:
        return 1;
      case benchmark::kSecond:
        return 1e3;
    }
    return 1;
  }

  benchmark::BenchmarkReporter* display_;
  std::map<int, Times> times_;
  bool over_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::internal::Benchmark* backgrounds =
      benchmark::RegisterBenchmark("BM_Background", [](benchmark::State& state) {
        rasterize(state, "Backgrounds/" + std::to_string(state.range(0)), 2160, 1920);
      });
  backgrounds->Unit(benchmark::kMillisecond);
  for (const int number : backgroundNumbers()) backgrounds->Arg(number);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  BackgroundReporter reporter(benchmark::CreateDefaultDisplayReporter());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.over() ? 1 : 0;
}

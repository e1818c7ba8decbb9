// Settings store costs: a read answered from the cache, and a set that is durable when it
// returns (one WAL commit with synchronous FULL, so mostly the fsync of the disk).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/debug.h"
#include "platform/system/sqlite_settings_store.h"

namespace {

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fc-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void fill(fc::SettingsStore& store) {
  for (int i = 0; i < 64; ++i) store.setInt("option_" + std::to_string(i), i);
  store.setInt("audio.music_volume", 70);
}

void BM_CachedRead(benchmark::State& state) {
  ScratchDir dir;
  fc::Debug debug;
  fc::SqliteSettingsStore store(dir.path(), debug);
  fill(store);
  const std::string_view key = "audio.music_volume";
  for (auto _ : state) benchmark::DoNotOptimize(store.getInt(key, 0));
}
BENCHMARK(BM_CachedRead);

void BM_DurableWrite(benchmark::State& state) {
  ScratchDir dir;
  fc::Debug debug;
  fc::SqliteSettingsStore store(dir.path(), debug);
  fill(store);
  std::int32_t value = 0;
  for (auto _ : state) store.setInt("audio.music_volume", ++value);
}
// Wall time: the cost is waiting for the disk, not CPU.
BENCHMARK(BM_DurableWrite)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

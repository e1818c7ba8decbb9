#include "platform/outside/local_remote_config.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "support/case_name.h"
#include "support/scratch_dir.h"

namespace fc {
namespace {

using namespace std::chrono_literals;
using Source = ConfigValue::Source;

constexpr auto kWait = 30s;  // generous: only a hang should ever reach it

class LocalRemoteConfigTest : public testing::Test {
 protected:
  LocalRemoteConfigTest() {
    debug.setEcho(false);
    debug.setCapture(true);
  }

  std::unique_ptr<LocalRemoteConfig> make(std::optional<std::filesystem::path> source = {},
                                          std::chrono::milliseconds delay = 0ms) {
    auto config = std::make_unique<LocalRemoteConfig>(
        clock, debug, LocalRemoteConfig::Options{dir.path(), std::move(source), delay});
    config->setDefaults({{"AdDelay", ConfigValue::fromLong(60)}});
    return config;
  }

  static FetchTask fetchAndWait(RemoteConfig& config, std::chrono::seconds expiration = 5h) {
    FetchTask task = config.fetchAsync(expiration);
    EXPECT_TRUE(task.waitFor(kWait));
    return task;
  }

  std::filesystem::path source() const { return dir / "given.json"; }

  test::ScratchDir dir;
  SettableClock clock;
  Debug debug;
};

TEST_F(LocalRemoteConfigTest, FetchedValuesAnswerOnlyAfterActivation) {
  dir.write("given.json", R"({"AdDelay": 0, "Title": "Spring", "Ratio": 61.25})");
  auto config = make(source());
  EXPECT_EQ(config->getValue("AdDelay"), ConfigValue("60", Source::Default));

  FetchTask task = fetchAndWait(*config);
  EXPECT_TRUE(task.isCompleted());
  FetchInfo info = config->info();
  EXPECT_EQ(info.status, LastFetchStatus::Success);
  EXPECT_EQ(info.fetchTime, clock.nowUtc());
  EXPECT_EQ(config->getValue("AdDelay").source(), Source::Default);

  EXPECT_TRUE(config->activate());
  EXPECT_FALSE(config->activate());
  EXPECT_EQ(config->getValue("AdDelay"), ConfigValue("0", Source::Remote));
  EXPECT_EQ(config->getValue("Title").asString(), "Spring");
  EXPECT_DOUBLE_EQ(config->getValue("Ratio").asDouble(), 61.25);
  EXPECT_EQ(config->getValue("Missing"), ConfigValue{});
}

TEST_F(LocalRemoteConfigTest, FallsBackToTheSourceInTheDataDir) {
  dir.write("remote_config.json", R"({"AdDelay": 15})");
  auto config = make();
  EXPECT_TRUE(fetchAndWait(*config).isCompleted());
  config->activate();
  EXPECT_EQ(config->getValue("AdDelay").asLong(), 15);
}

struct BadSource {
  const char* name;
  std::optional<const char*> text;  // nullopt: the file is missing
  bool given;                       // passed to the constructor, else looked for in dataDir
  friend void PrintTo(const BadSource& c, std::ostream* os) { *os << c.name; }
};

class LocalRemoteConfigBadSource : public LocalRemoteConfigTest,
                                   public testing::WithParamInterface<BadSource> {};

TEST_P(LocalRemoteConfigBadSource, FaultsWithReasonErrorAndKeepsTheDefaults) {
  const auto& c = GetParam();
  std::string file = c.given ? "given.json" : "remote_config.json";
  if (c.text) dir.write(file, *c.text);
  auto config = c.given ? make(source()) : make();

  FetchTask task = fetchAndWait(*config);
  EXPECT_TRUE(task.isFaulted());
  EXPECT_FALSE(task.error().empty());
  FetchInfo info = config->info();
  EXPECT_EQ(info.status, LastFetchStatus::Failure);
  EXPECT_EQ(info.failureReason, FetchFailureReason::Error);
  EXPECT_FALSE(config->activate());
  EXPECT_EQ(config->getValue("AdDelay"), ConfigValue("60", Source::Default));
  EXPECT_FALSE(std::filesystem::exists(*config->cachePath()));
}

INSTANTIATE_TEST_SUITE_P(Sources, LocalRemoteConfigBadSource,
                         testing::Values(BadSource{"NoSourceAtAll", std::nullopt, false},
                                         BadSource{"GivenFileMissing", std::nullopt, true},
                                         BadSource{"NotJson", "AdDelay = 0", true},
                                         BadSource{"TruncatedJson", R"({"AdDelay": )", true},
                                         BadSource{"ArrayNotObject", "[1, 2]", true},
                                         BadSource{"TextNotObject", R"("AdDelay")", false}),
                         test::CaseName());

// The cache is what makes "5 hours" hold across runs: a second instance on the same data dir
// answers from it, with the first fetch's time, without reading the changed source.
TEST_F(LocalRemoteConfigTest, CacheAnswersWithinTheExpirationAcrossInstances) {
  dir.write("given.json", R"({"AdDelay": 10})");
  UtcTime firstFetch = clock.nowUtc();
  {
    auto first = make(source());
    EXPECT_TRUE(fetchAndWait(*first).isCompleted());
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "remote_config_cache.json"));
  EXPECT_FALSE(std::filesystem::exists(dir / "remote_config_cache.json.tmp"));

  dir.write("given.json", R"({"AdDelay": 20})");
  clock.advance(5h - 1s);
  auto second = make(source());
  EXPECT_TRUE(fetchAndWait(*second).isCompleted());
  EXPECT_EQ(second->info().status, LastFetchStatus::Success);
  EXPECT_EQ(second->info().fetchTime, firstFetch);
  second->activate();
  EXPECT_EQ(second->getValue("AdDelay").asString(), "10");

  std::filesystem::remove(source());
  auto third = make(source());
  EXPECT_TRUE(fetchAndWait(*third).isCompleted());  // the missing source is never looked at
}

TEST_F(LocalRemoteConfigTest, ExpiredCacheRefetchesFromTheSource) {
  dir.write("given.json", R"({"AdDelay": 10})");
  auto config = make(source());
  fetchAndWait(*config);

  dir.write("given.json", R"({"AdDelay": 20})");
  clock.advance(5h);  // exactly the expiration: no longer fresh
  EXPECT_TRUE(fetchAndWait(*config).isCompleted());
  EXPECT_EQ(config->info().fetchTime, clock.nowUtc());
  config->activate();
  EXPECT_EQ(config->getValue("AdDelay").asString(), "20");

  // The refetch rewrote the cache: a new instance within the expiration sees 20.
  dir.write("given.json", R"({"AdDelay": 30})");
  auto next = make(source());
  fetchAndWait(*next);
  next->activate();
  EXPECT_EQ(next->getValue("AdDelay").asString(), "20");
}

TEST_F(LocalRemoteConfigTest, AFailedFetchKeepsTheValuesActivatedBefore) {
  dir.write("given.json", R"({"AdDelay": 10})");
  auto config = make(source());
  fetchAndWait(*config, 0s);
  config->activate();
  UtcTime firstFetch = config->info().fetchTime;

  dir.write("given.json", "{broken");
  clock.advance(1s);
  EXPECT_TRUE(fetchAndWait(*config, 0s).isFaulted());
  EXPECT_EQ(config->getValue("AdDelay").asString(), "10");
  EXPECT_EQ(config->info().fetchTime, firstFetch);
}

// A slow source must never hold up the caller: fetchAsync returns while the source is still
// being read, the caller can read the service meanwhile, and the task ends on the worker.
TEST_F(LocalRemoteConfigTest, ASlowSourceDoesNotBlockTheCaller) {
  dir.write("given.json", R"({"AdDelay": 0})");
  auto config = make(source(), 2000ms);

  std::mutex mutex;
  std::condition_variable ended;
  std::optional<std::thread::id> endedOn;
  FetchTask task = config->fetchAsync(5h);
  task.onEnd([&](const FetchTask&) {
    // The continuation may use the service, as the game's handler does.
    config->activate();
    std::lock_guard lock(mutex);
    endedOn = std::this_thread::get_id();
    ended.notify_all();
  });
  EXPECT_FALSE(task.isEnded());
  EXPECT_EQ(config->info().status, LastFetchStatus::Pending);
  EXPECT_EQ(config->getValue("AdDelay").asString(), "60");

  std::unique_lock lock(mutex);
  ASSERT_TRUE(ended.wait_for(lock, kWait, [&] { return endedOn.has_value(); }));
  EXPECT_NE(*endedOn, std::this_thread::get_id());
  EXPECT_TRUE(task.isCompleted());
  EXPECT_EQ(config->getValue("AdDelay").asString(), "0");
}

TEST_F(LocalRemoteConfigTest, ShuttingDownCancelsAFetchStillWaiting) {
  dir.write("given.json", R"({"AdDelay": 0})");
  auto config = make(source(), 60000ms);
  FetchTask running = config->fetchAsync(5h);
  FetchTask queued = config->fetchAsync(5h);
  config.reset();  // joins the worker
  EXPECT_TRUE(running.isCanceled());
  EXPECT_TRUE(queued.isCanceled());
}

TEST_F(LocalRemoteConfigTest, AnUnwritableCacheIsLoggedAndTheFetchStillSucceeds) {
  dir.write("given.json", R"({"AdDelay": 5})");
  std::filesystem::create_directory(dir / "remote_config_cache.json.tmp");  // blocks the write
  auto config = make(source());
  EXPECT_TRUE(fetchAndWait(*config).isCompleted());
  config->activate();
  EXPECT_EQ(config->getValue("AdDelay").asString(), "5");
  auto lines = debug.lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("cache not written"), std::string::npos);
}

}  // namespace
}  // namespace fc

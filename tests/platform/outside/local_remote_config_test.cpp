/*
 * Drives the file-based remote configuration through its cycle: defaults, an asynchronous fetch of
 * a JSON source, then activation, which makes the fetched values answer. The fixture gives a test
 * its own folder, a clock moved by hand and a captured log, so the source, the cache file and the
 * age of a fetch are under its control. Cases feed in sources and caches that cannot be used and
 * check what answers instead: the defaults, the values activated before, or the source in place of
 * the cache. Later tests hold a fetch open with a delay to look at threads and shutdown.
 */
#include "platform/outside/local_remote_config.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <functional>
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

  // Without a source the config looks for remote_config.json in its data folder. AdDelay gets the
  // default 60, so a test can tell when no fetched value has replaced it.
  std::unique_ptr<LocalRemoteConfig> make(std::optional<std::filesystem::path> source = {},
                                          std::chrono::milliseconds delay = 0ms) {
    auto config = std::make_unique<LocalRemoteConfig>(
        clock, debug, LocalRemoteConfig::Options{dir.path(), std::move(source), delay});
    config->setDefaults({{"AdDelay", ConfigValue::fromLong(60)}});
    return config;
  }

  // Blocks until the task has ended. A timeout only marks the test as failed and still returns the
  // task, so callers check its state.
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
  // Nothing was fetched since the first activation, so a second one has nothing to switch to and
  // returns false.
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

// A FIFO with no writer: a reader that waits for one would wait forever. If it is still in
// use after a few seconds, a writer comes and goes so the test can end (and fail).
class FifoWithoutWriter {
 public:
  // Starts a guard thread that waits up to 5 seconds for the destructor. If the time runs out
  // first, it records that and frees a reader stuck on the FIFO.
  explicit FifoWithoutWriter(std::filesystem::path path) : path_(std::move(path)) {
    if (mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
    guard_ = std::thread([this] {
      std::unique_lock lock(mutex_);
      if (done_.wait_for(lock, 5s, [this] { return stop_; })) return;
      released = true;
      // A non-blocking open for writing fails when nobody has the FIFO open for reading. When a
      // reader is blocked in its open, this succeeds and wakes it, and closing at once lets it see
      // the end of the file.
      int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    });
  }
  ~FifoWithoutWriter() {
    {
      // Set under the mutex, as the guard could otherwise check stop_, miss the notification and
      // sleep on to its timeout.
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    done_.notify_all();
    guard_.join();
    EXPECT_FALSE(released) << "the fetch waited for a writer";
  }

 private:
  std::filesystem::path path_;
  std::mutex mutex_;
  std::condition_variable done_;
  bool stop_ = false;
  std::atomic<bool> released{false};
  std::thread guard_;
};

// The object is level 1, so depth - 1 arrays follow: nested(3) is {"AdDelay": [[0]]}. depth must
// be at least 1, since the subtraction is unsigned and would wrap at 0.
std::string nested(std::size_t depth) {
  return R"({"AdDelay": )" + std::string(depth - 1, '[') + "0" + std::string(depth - 1, ']') + "}";
}

struct BadSource {
  const char* name;
  // Makes the file (nothing: it is missing); may hand back something to keep until the end.
  std::function<std::shared_ptr<void>(const std::filesystem::path& file)> make;
  bool given;  // passed to the constructor, else looked for in dataDir
  // How the task's error begins, "{file}" standing for the source's path.
  const char* error;
  friend void PrintTo(const BadSource& c, std::ostream* os) { *os << c.name; }
};

std::function<std::shared_ptr<void>(const std::filesystem::path&)> text(std::string t) {
  // Captures the text by value because the returned function runs later, when the case is tested.
  // Null means there is nothing to keep alive.
  return [t](const std::filesystem::path& file) {
    std::ofstream(file, std::ios::binary) << t;
    return nullptr;
  };
}

class LocalRemoteConfigBadSource : public LocalRemoteConfigTest,
                                   public testing::WithParamInterface<BadSource> {};

TEST_P(LocalRemoteConfigBadSource, FaultsWithTheReasonAndKeepsTheDefaults) {
  const auto& c = GetParam();
  std::filesystem::path file = dir / (c.given ? "given.json" : "remote_config.json");
  // Declared before config and so destroyed after it: the FIFO's guard stays until the worker has
  // been joined.
  std::shared_ptr<void> kept;
  if (c.make) kept = c.make(file);
  auto config = c.given ? make(file) : make();

  FetchTask task = fetchAndWait(*config);
  EXPECT_TRUE(task.isFaulted());
  std::string error = c.error;
  // Needs the mark in the text: without it find returns npos and replace throws.
  error.replace(error.find("{file}"), 6, file.string());
  EXPECT_EQ(task.error().substr(0, error.size()), error) << task.error();
  FetchInfo info = config->info();
  EXPECT_EQ(info.status, LastFetchStatus::Failure);
  EXPECT_EQ(info.failureReason, FetchFailureReason::Error);
  EXPECT_FALSE(config->activate());
  EXPECT_EQ(config->getValue("AdDelay"), ConfigValue("60", Source::Default));
  EXPECT_FALSE(std::filesystem::exists(*config->cachePath()));
}

// The columns come from the texts. The key, its colon and the space, with the opening brace, are
// 12 characters, so the truncated source ends at column 13. In the nested ones 63 brackets after
// those 12 reach level 64 at column 75, and the bracket at column 76 opens level 65. The padding
// of the large source is 1 MiB by itself, so the rest takes it over the limit.
INSTANTIATE_TEST_SUITE_P(
    Sources, LocalRemoteConfigBadSource,
    testing::Values(
        BadSource{"NoSourceAtAll", nullptr, false, "no remote configuration source (no {file})"},
        BadSource{"GivenFileMissing", nullptr, true, "{file}: no such file"},
        BadSource{"NotJson", text("AdDelay = 0"), true, "{file}: is not JSON: parse error at"},
        BadSource{"TruncatedJson", text(R"({"AdDelay": )"), true,
                  "{file}: is not JSON: parse error at line 1, column 13"},
        BadSource{"ArrayNotObject", text("[1, 2]"), true,
                  "{file}: holds a JSON array, not a JSON object"},
        BadSource{"TextNotObject", text(R"("AdDelay")"), false,
                  "{file}: holds a JSON string, not a JSON object"},
        BadSource{"Folder",
                  [](const std::filesystem::path& f) {
                    std::filesystem::create_directory(f);
                    return nullptr;
                  },
                  true, "{file}: is a folder, not a file"},
        BadSource{"Fifo",
                  [](const std::filesystem::path& f) {
                    // The void pointer still destroys a FifoWithoutWriter, so dropping it joins
                    // the guard and makes the check.
                    return std::static_pointer_cast<void>(std::make_shared<FifoWithoutWriter>(f));
                  },
                  true, "{file}: is a FIFO, not a regular file"},
        BadSource{"EndlessDevice",
                  [](const std::filesystem::path& f) {
                    // This device yields bytes without end, so a read up to the end of the file
                    // would not finish.
                    std::filesystem::create_symlink("/dev/zero", f);
                    return nullptr;
                  },
                  true, "{file}: is a character device, not a regular file"},
        BadSource{"LargerThanOneMebibyte",
                  text(R"({"AdDelay": 0, "Pad": ")" + std::string(1024 * 1024, 'x') + "\"}"), true,
                  "{file}: is larger than 1 MiB"},
        // 200 KB of brackets: dumping the value would recurse once per level.
        BadSource{"NestedTooDeepGiven", text(nested(100000)), true,
                  "{file}: nests deeper than 64 levels at line 1, column 76"},
        BadSource{"NestedTooDeepInTheDataFolder", text(nested(65)), false,
                  "{file}: nests deeper than 64 levels at line 1, column 76"}),
    test::CaseName());

// A source at the limit is fetched, and its cache (one level deeper) answers the next run.
TEST_F(LocalRemoteConfigTest, ASourceNestedToTheLimitIsFetchedAndCached) {
  dir.write("given.json", nested(64));
  // A value that is not a string is handed out as its JSON text: 63 brackets on each side, the
  // object around it being the other level.
  const std::string value = std::string(63, '[') + "0" + std::string(63, ']');
  {
    auto config = make(source());
    EXPECT_TRUE(fetchAndWait(*config).isCompleted());
    config->activate();
    EXPECT_EQ(config->getValue("AdDelay").asString(), value);
  }
  // With the source gone, only the cache can complete the next fetch.
  std::filesystem::remove(source());
  auto again = make(source());
  EXPECT_TRUE(fetchAndWait(*again).isCompleted());
  again->activate();
  EXPECT_EQ(again->getValue("AdDelay").asString(), value);
  EXPECT_TRUE(debug.lines().empty()) << debug.lines().front();
}

struct BadCache {
  const char* name;
  std::string text;  // the cache file's text
  bool named;        // a "cache not used" line names it (else it is only stale)
  friend void PrintTo(const BadCache& c, std::ostream* os) { *os << c.name; }
};

// micros goes in unquoted, so a case can write a number that no signed 64-bit integer holds, such
// as 1e30.
std::string cacheAt(const std::string& micros, const std::string& values = R"({"AdDelay": 1})") {
  return R"({"fetchTime": "x", "fetchTimeMicros": )" + micros + R"(, "values": )" + values + "}";
}

class LocalRemoteConfigBadCache : public LocalRemoteConfigTest,
                                  public testing::WithParamInterface<BadCache> {};

// The cache is the game's own file, but a start must survive whatever it holds: the source
// answers instead.
TEST_P(LocalRemoteConfigBadCache, IsPassedOverForTheSource) {
  const auto& c = GetParam();
  // The source says 7 and the caches with a plain value say 1, so the value shows which one
  // answered.
  dir.write("given.json", R"({"AdDelay": 7})");
  dir.write("remote_config_cache.json", c.text);
  auto config = make(source());
  FetchTask task = fetchAndWait(*config);
  ASSERT_TRUE(task.isCompleted()) << task.error();
  EXPECT_EQ(config->info().fetchTime, clock.nowUtc());
  config->activate();
  EXPECT_EQ(config->getValue("AdDelay").asString(), "7");
  const auto lines = debug.lines();
  if (c.named) {
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("LocalRemoteConfig: cache not used: " +
                                 (dir / "remote_config_cache.json").string() + ": ",
                             0),
              0u)
        << lines[0];
  } else {
    EXPECT_TRUE(lines.empty()) << lines.front();
  }
}

// 1798761600000000 microseconds is the test clock's starting time, so those caches would be fresh
// if their contents were accepted. 18446744073709551615 is 2^64 - 1, beyond a signed 64-bit
// integer, and 1e30 is read as a floating-point number. The last two are valid signed times:
// subtracting the one near the minimum from now would overflow, and the one at the maximum lies in
// the future, yet both are passed over as stale without a log line.
INSTANTIATE_TEST_SUITE_P(
    Caches, LocalRemoteConfigBadCache,
    testing::Values(
        BadCache{"NestedTooDeep", cacheAt("1798761600000000", nested(100000)), true},
        BadCache{"ValuesNestedTooDeep", cacheAt("1798761600000000", nested(65)), true},
        BadCache{"LargerThanOneMebibyte",
                 cacheAt("1798761600000000",
                         R"({"AdDelay": 1, "Pad": ")" + std::string(1024 * 1024, 'x') + "\"}"),
                 true},
        BadCache{"NotJson", "{fetchTime", true},
        BadCache{"TimeTooLargeForSigned", cacheAt("18446744073709551615"), true},
        BadCache{"TimeNotAnInteger", cacheAt("1e30"), true},
        // Any signed time is possible in a file; the age is never computed by overflowing.
        BadCache{"TimeNearTheEarliest", cacheAt("-9223372036854775807"), false},
        BadCache{"TimeAtTheLatest", cacheAt("9223372036854775807"), false}),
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
  // The cache is written under this name first, so a finished write must leave nothing there.
  EXPECT_FALSE(std::filesystem::exists(dir / "remote_config_cache.json.tmp"));

  dir.write("given.json", R"({"AdDelay": 20})");
  // One second short of the expiration, so the cached 10 still answers and not the 20 now in the
  // source.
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
  // An expiration of zero leaves no cache fresh, even one of age zero, so both fetches read the
  // source.
  fetchAndWait(*config, 0s);
  config->activate();
  UtcTime firstFetch = config->info().fetchTime;

  dir.write("given.json", "{broken");
  // Moves the clock so that a fetchTime changed by the failed fetch would show.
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
    // endedOn is written here by the worker and read below by the test, so both sides hold the
    // mutex. wait_for releases it while waiting, and its predicate covers a continuation that ran
    // before the wait began.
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
  // Far longer than the test should take: the destructor has to interrupt the delay, not sit it
  // out. The second fetch waits behind the first and must be canceled as well.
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

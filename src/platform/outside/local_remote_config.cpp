/*
 * Serves configuration values from a local JSON file, with one worker thread doing the fetches.
 * fetchAsync queues a job; the worker answers it from the cache file when that is fresh enough,
 * otherwise from the source file, and finish stores the values and ends the task. Fetched values
 * stay out of sight until activate makes them the active ones; getValue looks there first and then
 * in the defaults. mutex_ guards this shared state, and the worker ends tasks without holding it,
 * since continuations may call back in.
 */
#include "platform/outside/local_remote_config.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/bounded_json.h"
#include "platform/system/regular_file.h"

namespace fc {

namespace {

using nlohmann::json;

constexpr const char* kSourceName = "remote_config.json";
constexpr const char* kCacheName = "remote_config_cache.json";

// A string is taken without its quotes and null becomes an empty text. Anything else is kept as
// compact JSON: 12 gives "12", true gives "true", [1, 2] gives "[1,2]". Bytes that are not UTF-8
// are replaced, because dump would otherwise throw.
std::string valueText(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return {};
  return v.dump(-1, ' ', false, json::error_handler_t::replace);
}

ConfigDefaults valuesFrom(const json& object) {
  ConfigDefaults values;
  for (const auto& [key, v] : object.items()) {
    // Values are tagged Remote whether they came from the source or from the cache.
    values.emplace(key, ConfigValue(valueText(v), ConfigValue::Source::Remote));
  }
  return values;
}

const char* typeName(const json& v) {
  switch (v.type()) {
    case json::value_t::array:
      return "a JSON array";
    case json::value_t::string:
      return "a JSON string";
    case json::value_t::boolean:
      return "a JSON truth value";
    case json::value_t::null:
      return "JSON null";
    // The one caller has already ruled out objects, so the number types are what remains.
    default:
      return "a JSON number";
  }
}

// A source's JSON object, or nullopt with the reason ("<file>: ...").
std::optional<json> readObject(const std::filesystem::path& path, std::size_t maxDepth,
                               std::string& error) {
  FileText file = readRegularFile(path, kRemoteConfigJsonLimits.maxBytes);
  std::optional<json> doc;
  if (file.text) doc = parseBoundedJson(*file.text, maxDepth, file.error);
  if (doc && !doc->is_object()) {
    file.error = std::string("holds ") + typeName(*doc) + ", not a JSON object";
    doc.reset();
  }
  // Reading, parsing and the type check share file.error, so the path is put in front in one
  // place.
  if (!doc) error = path.string() + ": " + file.error;
  return doc;
}

struct Cache {
  UtcTime fetchTime;
  json values;
};

// The cache wraps the source's object in an envelope one level deep.
constexpr std::size_t kCacheDepth = kRemoteConfigJsonLimits.maxDepth + 1;

// nullopt with an empty reason when there is no cache; with a reason when it is unusable.
std::optional<Cache> readCache(const std::filesystem::path& path, std::string& why) {
  std::error_code ec;
  // With an error code, exists does not throw; a path that cannot be examined counts as no cache,
  // with no reason given.
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  std::optional<json> doc = readObject(path, kCacheDepth, why);
  if (!doc) return std::nullopt;
  // The JSON parser stores non-negative integers as unsigned 64-bit, which is why the check below
  // compares the upper limit separately before the value is read as signed.
  auto micros = doc->find("fetchTimeMicros");
  auto values = doc->find("values");
  // An integer beyond the signed 64 bits of a time is as bad as none.
  if (micros == doc->end() || !micros->is_number_integer() ||
      (micros->is_number_unsigned() &&
       micros->get<std::uint64_t>() >
           static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) ||
      values == doc->end() || !values->is_object()) {
    why = path.string() + ": not a cache of remote values";
    return std::nullopt;
  }
  return Cache{UtcTime{std::chrono::microseconds{micros->get<std::int64_t>()}}, std::move(*values)};
}

// Fetched at or before `asked` and less than `expiration` earlier. Any fetch time is
// possible in a file, so no difference is taken that could overflow.
bool isFresh(UtcTime fetched, UtcTime asked, std::chrono::seconds expiration) {
  using std::chrono::microseconds;
  if (fetched > asked) return false;  // from the future: the clock was set back
  const std::int64_t a = asked.time_since_epoch().count();
  const std::int64_t f = fetched.time_since_epoch().count();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // For a negative f, kMax + f cannot overflow while a - f might. With f = -10 and a = kMax - 5
  // the age would be kMax + 5, so the test catches it.
  if (f < 0 && a > kMax + f) return false;  // older than any expiration can reach
  const std::int64_t age = a - f;
  // An expiration of zero or less forces a read of the source, even for a cache written at the
  // same instant.
  if (expiration.count() <= 0) return false;
  // More seconds than this would overflow once turned into microseconds; no age computed above can
  // exceed them.
  if (expiration.count() > kMax / 1000000) return true;
  // With 60 seconds, an age of 59999999 microseconds is fresh and 60000000 is not.
  return age < std::chrono::duration_cast<microseconds>(expiration).count();
}

// Temporary file and rename, so a crash mid-write leaves the old cache or the new one. One
// line, as compact as the values allow, and no larger than a cache may be read back.
std::string writeCache(const std::filesystem::path& path, const Cache& cache) {
  // readCache uses fetchTimeMicros alone; fetchTime is there for a human reader.
  json doc = {{"fetchTime", formatUtc(cache.fetchTime)},
              {"fetchTimeMicros", cache.fetchTime.time_since_epoch().count()},
              {"values", cache.values}};
  std::string text = doc.dump(-1, ' ', false, json::error_handler_t::replace) + '\n';
  // Checked before the disk is touched, so an oversized result leaves the previous cache as it
  // was.
  if (text.size() > kRemoteConfigJsonLimits.maxBytes) {
    return "the values take more than " + sizeInWords(kRemoteConfigJsonLimits.maxBytes) +
           " as JSON";
  }
  std::error_code ec;
  // The error is not examined here: without the folder, opening the temporary file fails and gives
  // the reason.
  std::filesystem::create_directories(path.parent_path(), ec);
  auto temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot open " + temp.string();
    out << text;
    // Pushes the buffered text out so that a full disk shows in the stream's state before the old
    // cache is replaced.
    out.flush();
    if (!out) return "cannot write " + temp.string();
  }
  // The stream's scope has ended, so the file is closed before it takes the cache's name.
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return "cannot replace " + path.string();
  }
  // An empty text means success; any other is the reason for the log.
  return {};
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(const Clock& clock, Debug& debug, Options options)
    : clock_(clock), debug_(debug), options_(std::move(options)) {
  // Started in the body, when the members the loop uses have been constructed.
  worker_ = std::thread([this] { workerLoop(); });
}

LocalRemoteConfig::~LocalRemoteConfig() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
  }
  wake_.notify_all();
  // Returns after the job in progress has finished and the queued ones have ended canceled,
  // continuations included.
  worker_.join();
}

std::optional<std::filesystem::path> LocalRemoteConfig::cachePath() const {
  if (!options_.dataDir) return std::nullopt;
  return *options_.dataDir / kCacheName;
}

std::optional<std::filesystem::path> LocalRemoteConfig::sourcePath() const {
  // A configured file is returned without a check, so its absence surfaces as a read error; the
  // fallback in the data folder counts only if it exists.
  if (options_.sourceFile) return options_.sourceFile;
  if (!options_.dataDir) return std::nullopt;
  auto fallback = *options_.dataDir / kSourceName;
  std::error_code ec;
  if (std::filesystem::exists(fallback, ec)) return fallback;
  return std::nullopt;
}

void LocalRemoteConfig::setDefaults(const ConfigDefaults& defaults) {
  std::lock_guard lock(mutex_);
  // The new set replaces the old one entirely, and each value is retagged as Default whatever
  // source it carried.
  defaults_.clear();
  for (const auto& [key, value] : defaults) {
    defaults_.emplace(key, value.withSource(ConfigValue::Source::Default));
  }
}

FetchTask LocalRemoteConfig::fetchAsync(std::chrono::seconds cacheExpiration) {
  FetchTask task;
  // The time of the request, not of the worker's start, decides whether the cache is fresh and
  // becomes the fetch time of values read from the source.
  Job job{task, cacheExpiration, clock_.nowUtc()};
  {
    std::lock_guard lock(mutex_);
    // The task is new and has no continuations, so ending it under the lock runs no outside code.
    if (stopping_) {
      // Cannot happen from the owner; kept so a late call still gets an ended task.
      task.end(FetchTaskState::Canceled);
      return task;
    }
    // Counts queued and running jobs alike; finish takes each one off again.
    ++outstanding_;
    info_.status = LastFetchStatus::Pending;
    info_.failureReason = FetchFailureReason::None;
    queue_.push_back(std::move(job));
  }
  wake_.notify_all();
  return task;
}

FetchInfo LocalRemoteConfig::info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

bool LocalRemoteConfig::activate() {
  std::lock_guard lock(mutex_);
  if (!fetchedWaiting_) return false;
  // Replaces the whole set: a key absent from the latest fetch falls back to its default.
  active_ = fetched_;
  fetchedWaiting_ = false;
  return true;
}

ConfigValue LocalRemoteConfig::getValue(std::string_view key) const {
  std::lock_guard lock(mutex_);
  // A fetched value wins even when its text is empty.
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return ConfigValue{};
}

void LocalRemoteConfig::workerLoop() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      // Stopping takes precedence over queued jobs, which are canceled below instead of run.
      if (stopping_) break;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    run(job);
  }
  // Shut down: whatever was still asked for ends canceled, on this thread as always.
  std::deque<Job> left;
  {
    std::lock_guard lock(mutex_);
    // Moved to a local queue because finish locks mutex_ itself.
    left.swap(queue_);
  }
  for (auto& job : left) {
    Outcome canceled;
    canceled.state = FetchTaskState::Canceled;
    canceled.info.status = LastFetchStatus::Failure;
    canceled.info.failureReason = FetchFailureReason::Other;
    finish(job, std::move(canceled));
  }
}

bool LocalRemoteConfig::waitOutDelay() {
  std::unique_lock lock(mutex_);
  // wait_for gives true once stopping_ is set, so the result is true when the full delay has
  // passed. A wake-up for a newly queued job just tests the condition again and keeps waiting.
  return !wake_.wait_for(lock, options_.sourceDelay, [&] { return stopping_; });
}

void LocalRemoteConfig::run(const Job& job) {
  Outcome outcome;
  try {
    outcome = fetch(job);
  } catch (const std::exception& e) {
    // An exception leaving the thread function would terminate the program, so it is turned into a
    // failed outcome and the task still ends.
    outcome = Outcome{};
    outcome.error = e.what();
    outcome.info.status = LastFetchStatus::Failure;
    outcome.info.failureReason = FetchFailureReason::Error;
  }
  finish(job, std::move(outcome));
}

void LocalRemoteConfig::finish(const Job& job, Outcome outcome) {
  {
    std::lock_guard lock(mutex_);
    --outstanding_;
    // A failed or canceled fetch keeps the values and the fetch time of the last successful one.
    if (outcome.state == FetchTaskState::Completed) {
      fetched_ = std::move(outcome.values);
      fetchedWaiting_ = true;
      info_.fetchTime = outcome.info.fetchTime;
    }
    // A newer fetch still waiting keeps the status pending.
    if (outstanding_ == 0) {
      info_.status = outcome.info.status;
      info_.failureReason = outcome.info.failureReason;
    }
  }
  // The info is in place before the continuations read it.
  try {
    job.task.end(outcome.state, outcome.error);
  } catch (const std::exception& e) {
    // end() rethrows the first continuation error after all of them have run; logging it here lets
    // the worker go on to the next job.
    debug_.Log(std::string("LocalRemoteConfig: a fetch continuation failed: ") + e.what());
  }
}

LocalRemoteConfig::Outcome LocalRemoteConfig::fetch(const Job& job) {
  Outcome out;
  auto failed = [&](FetchTaskState state, FetchFailureReason reason, std::string error) {
    out.state = state;
    out.error = std::move(error);
    out.info.status = LastFetchStatus::Failure;
    out.info.failureReason = reason;
    return out;
  };

  const auto cachePath = this->cachePath();
  if (cachePath) {
    std::string why;
    auto cache = readCache(*cachePath, why);
    // A hit completes the task without the delay or the source, and reports the time the values
    // were originally fetched.
    if (cache && isFresh(cache->fetchTime, job.askedAt, job.cacheExpiration)) {
      out.state = FetchTaskState::Completed;
      out.info.status = LastFetchStatus::Success;
      out.info.fetchTime = cache->fetchTime;
      out.values = valuesFrom(cache->values);
      return out;
    }
    // The reason is empty when there is no cache or it has merely expired, so only an unusable
    // file is logged.
    if (!why.empty()) debug_.Log("LocalRemoteConfig: cache not used: " + why);
  }

  if (options_.sourceDelay > std::chrono::milliseconds::zero() && !waitOutDelay()) {
    return failed(FetchTaskState::Canceled, FetchFailureReason::Other, {});
  }
  auto source = sourcePath();
  if (!source) {
    std::string where =
        options_.dataDir ? " (no " + (*options_.dataDir / kSourceName).string() + ")" : "";
    return failed(FetchTaskState::Faulted, FetchFailureReason::Error,
                  "no remote configuration source" + where);
  }
  std::string error;
  std::optional<json> doc = readObject(*source, kRemoteConfigJsonLimits.maxDepth, error);
  if (!doc) return failed(FetchTaskState::Faulted, FetchFailureReason::Error, error);

  out.state = FetchTaskState::Completed;
  out.info.status = LastFetchStatus::Success;
  out.info.fetchTime = job.askedAt;
  // Must come before the cache is written, which moves the document away.
  out.values = valuesFrom(*doc);
  if (cachePath) {
    // A cache that cannot be written costs a log line; the fetch still completes with its values.
    if (auto problem = writeCache(*cachePath, Cache{job.askedAt, std::move(*doc)});
        !problem.empty())
      debug_.Log("LocalRemoteConfig: cache not written: " + problem);
  }
  return out;
}

}  // namespace fc

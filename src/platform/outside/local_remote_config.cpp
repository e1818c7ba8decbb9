#include "platform/outside/local_remote_config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace fc {

namespace {

using nlohmann::json;

constexpr const char* kSourceName = "remote_config.json";
constexpr const char* kCacheName = "remote_config_cache.json";

std::string valueText(const json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return {};
  return v.dump();
}

ConfigDefaults valuesFrom(const json& object) {
  ConfigDefaults values;
  for (const auto& [key, v] : object.items()) {
    values.emplace(key, ConfigValue(valueText(v), ConfigValue::Source::Remote));
  }
  return values;
}

// The whole file, or nullopt when it cannot be opened or read.
std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

struct Cache {
  UtcTime fetchTime;
  json values;
};

std::optional<Cache> readCache(const std::filesystem::path& path) {
  auto text = readFile(path);
  if (!text) return std::nullopt;
  json doc = json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) return std::nullopt;
  auto micros = doc.find("fetchTimeMicros");
  auto values = doc.find("values");
  if (micros == doc.end() || !micros->is_number_integer() || values == doc.end() ||
      !values->is_object()) {
    return std::nullopt;
  }
  return Cache{UtcTime{std::chrono::microseconds{micros->get<std::int64_t>()}}, *values};
}

// Temporary file and rename, so a crash mid-write leaves the old cache or the new one.
std::string writeCache(const std::filesystem::path& path, const Cache& cache) {
  json doc = {{"fetchTime", formatUtc(cache.fetchTime)},
              {"fetchTimeMicros", cache.fetchTime.time_since_epoch().count()},
              {"values", cache.values}};
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  auto temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot open " + temp.string();
    out << doc.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out) return "cannot write " + temp.string();
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return "cannot replace " + path.string();
  }
  return {};
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(const Clock& clock, Debug& debug, Options options)
    : clock_(clock), debug_(debug), options_(std::move(options)) {
  worker_ = std::thread([this] { workerLoop(); });
}

LocalRemoteConfig::~LocalRemoteConfig() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

std::optional<std::filesystem::path> LocalRemoteConfig::cachePath() const {
  if (!options_.dataDir) return std::nullopt;
  return *options_.dataDir / kCacheName;
}

std::optional<std::filesystem::path> LocalRemoteConfig::sourcePath() const {
  if (options_.sourceFile) return options_.sourceFile;
  if (!options_.dataDir) return std::nullopt;
  auto fallback = *options_.dataDir / kSourceName;
  std::error_code ec;
  if (std::filesystem::exists(fallback, ec)) return fallback;
  return std::nullopt;
}

void LocalRemoteConfig::setDefaults(const ConfigDefaults& defaults) {
  std::lock_guard lock(mutex_);
  defaults_.clear();
  for (const auto& [key, value] : defaults) {
    defaults_.emplace(key, value.withSource(ConfigValue::Source::Default));
  }
}

FetchTask LocalRemoteConfig::fetchAsync(std::chrono::seconds cacheExpiration) {
  FetchTask task;
  Job job{task, cacheExpiration, clock_.nowUtc()};
  {
    std::lock_guard lock(mutex_);
    if (stopping_) {
      // Cannot happen from the owner; kept so a late call still gets an ended task.
      task.end(FetchTaskState::Canceled);
      return task;
    }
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
  active_ = fetched_;
  fetchedWaiting_ = false;
  return true;
}

ConfigValue LocalRemoteConfig::getValue(std::string_view key) const {
  std::lock_guard lock(mutex_);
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
  return !wake_.wait_for(lock, options_.sourceDelay, [&] { return stopping_; });
}

void LocalRemoteConfig::run(const Job& job) {
  Outcome outcome;
  try {
    outcome = fetch(job);
  } catch (const std::exception& e) {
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

  // A cache from the future (the clock was set back) is stale.
  const auto cachePath = this->cachePath();
  if (auto cache = cachePath ? readCache(*cachePath) : std::nullopt) {
    auto age = job.askedAt - cache->fetchTime;
    if (age >= std::chrono::microseconds::zero() && age < job.cacheExpiration) {
      out.state = FetchTaskState::Completed;
      out.info.status = LastFetchStatus::Success;
      out.info.fetchTime = cache->fetchTime;
      out.values = valuesFrom(cache->values);
      return out;
    }
  }

  if (options_.sourceDelay > std::chrono::milliseconds::zero() && !waitOutDelay()) {
    return failed(FetchTaskState::Canceled, FetchFailureReason::Other, {});
  }
  auto source = sourcePath();
  if (!source) {
    return failed(FetchTaskState::Faulted, FetchFailureReason::Error,
                  "no remote configuration source");
  }
  auto text = readFile(*source);
  if (!text) {
    return failed(FetchTaskState::Faulted, FetchFailureReason::Error,
                  "cannot read " + source->string());
  }
  json doc = json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) {
    return failed(FetchTaskState::Faulted, FetchFailureReason::Error,
                  source->string() + " does not hold a JSON object");
  }

  out.state = FetchTaskState::Completed;
  out.info.status = LastFetchStatus::Success;
  out.info.fetchTime = job.askedAt;
  out.values = valuesFrom(doc);
  if (cachePath) {
    if (auto problem = writeCache(*cachePath, Cache{job.askedAt, doc}); !problem.empty())
      debug_.Log("LocalRemoteConfig: cache not written: " + problem);
  }
  return out;
}

}  // namespace fc

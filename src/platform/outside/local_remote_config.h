// LocalRemoteConfig: the remote configuration served from a local JSON file.
//
// Source: a JSON object of keys and values ({"AdDelay": 0}) in the file given as sourceFile
// (the game's --remote-config FILE), else <dataDir>/remote_config.json when it exists. A
// value's text is a JSON string's own text, or the JSON text of any other value ("0", "61.25",
// "true"). A successful read is cached, with its fetch time, in
// <dataDir>/remote_config_cache.json (written to a temporary file and renamed), so a fetch
// within the cache expiration answers from the cache without reading the source, across runs.
// Without a data folder (a run that keeps nothing) there is no cache and no source but the
// given file.
//
// Outcomes of a fetch: from the cache or the source: task Completed, info Success with the
// fetch time. No source file, one that is no regular file (a folder, a FIFO, a device), one
// larger than 1 MiB or nested deeper than 64 levels, one that is not JSON or not a JSON
// object: task Faulted with the reason, naming the file ("<file>: is a FIFO, not a regular
// file"), info Failure / Error; the values fetched before stay. The source is never waited
// for: a FIFO or a device is refused before it is read. Shut down while a fetch waits: the
// task ends Canceled, info Failure / Other. It never throttles. A cache that cannot be used
// (damaged, too large, too deep) costs one Debug line and the source is read instead; the
// cache is one line of JSON, written only when it is no larger than 1 MiB.
//
// What it does not: no network, no watching the file; the cache is never activated by itself.
//
// Threading: one worker thread runs the fetches in the order they were asked for and runs the
// tasks' continuations. The clock is read on the calling thread of fetchAsync (the fetch time
// is the moment it was asked for), never on the worker. The destructor cancels waiting fetches
// and joins the worker. A cache that cannot be written costs one Debug line per failure.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/core/debug.h"
#include "platform/outside/remote_config.h"

namespace fc {

class LocalRemoteConfig final : public RemoteConfig {
 public:
  struct Options {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> sourceFile;
    // Added before every read of the source: stands in for a slow server in tests.
    std::chrono::milliseconds sourceDelay{0};
  };

  LocalRemoteConfig(const Clock& clock, Debug& debug, Options options);
  ~LocalRemoteConfig() override;
  LocalRemoteConfig(const LocalRemoteConfig&) = delete;
  LocalRemoteConfig& operator=(const LocalRemoteConfig&) = delete;

  void setDefaults(const ConfigDefaults& defaults) override;
  FetchTask fetchAsync(std::chrono::seconds cacheExpiration) override;
  FetchInfo info() const override;
  bool activate() override;
  ConfigValue getValue(std::string_view key) const override;

  std::optional<std::filesystem::path> cachePath() const;

 private:
  struct Job {
    FetchTask task;
    std::chrono::seconds cacheExpiration;
    UtcTime askedAt;
  };
  struct Outcome {
    FetchTaskState state = FetchTaskState::Faulted;
    std::string error;
    FetchInfo info;
    ConfigDefaults values;
  };

  void workerLoop();
  void run(const Job& job);
  void finish(const Job& job, Outcome outcome);
  Outcome fetch(const Job& job);
  std::optional<std::filesystem::path> sourcePath() const;
  bool waitOutDelay();  // false when shut down meanwhile

  const Clock& clock_;
  Debug& debug_;
  const Options options_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::deque<Job> queue_;
  int outstanding_ = 0;  // asked for and not yet ended
  ConfigDefaults defaults_;
  ConfigDefaults fetched_;
  ConfigDefaults active_;
  bool fetchedWaiting_ = false;  // fetched_ not yet activated
  FetchInfo info_;

  std::thread worker_;  // last: starts after every member above exists
};

}  // namespace fc

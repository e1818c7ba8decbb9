// RemoteConfig: values the game lets an outside configuration service steer.
//
// Step by step: setDefaults (the values that answer until a fetch is activated); fetchAsync
// with a cache expiration (a fetch younger than that answers from the cache instead of the
// source); when the task ends, info() tells how the last fetch went; activate() makes the
// fetched values current; getValue(key) answers the current value of a key: the activated
// fetched value, else the default, else a Static (empty) value.
//
// What it does not: no listener for value changes, no automatic activation (values fetched
// in an earlier run answer only after a later successful fetch is activated), no retry.
//
// Errors: a fetch never throws; a failed fetch ends its task Faulted and info() reports
// Failure with a reason. Reading a value as a number can throw (see config_value.h).
//
// Threading: fetchAsync returns at once; the fetch runs on a worker thread and the task's
// continuations run there. info, activate and getValue are safe from the main thread and
// from a continuation at the same time.
//
// Implementations: LocalRemoteConfig (the game: a JSON file), FakeRemoteConfig (tests).
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

#include "platform/outside/config_value.h"
#include "platform/outside/fetch_task.h"
#include "platform/system/clock.h"

namespace fc {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Error, Throttled, Other };

// What the service knows about its last fetch.
struct FetchInfo {
  LastFetchStatus status = LastFetchStatus::Pending;            // Pending also before any fetch
  FetchFailureReason failureReason = FetchFailureReason::None;  // None unless Failure
  UtcTime fetchTime = kEarliestUtc;         // when the values now fetched were fetched
  UtcTime throttledEndTime = kEarliestUtc;  // until when fetching is refused (Throttled)
};

using ConfigDefaults = std::map<std::string, ConfigValue, std::less<>>;

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  virtual void setDefaults(const ConfigDefaults& defaults) = 0;
  virtual FetchTask fetchAsync(std::chrono::seconds cacheExpiration) = 0;
  virtual FetchInfo info() const = 0;
  // True when there were fetched values not yet made current.
  virtual bool activate() = 0;
  virtual ConfigValue getValue(std::string_view key) const = 0;
};

}  // namespace fc

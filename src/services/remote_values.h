// RemoteValues: the values the remote configuration steers, and the ad-delay rule.
//
// One per game run: Instance(rt) is the runtime's one RemoteValues, made on first use from the
// runtime's ServiceContext (Runtime::shared). iniliaze hands the defaults ("AdDelay" = 60) to
// the remote configuration, starts the ad-delay clock and starts a fetch in the background;
// FetchComplete logs how the fetch ended and activates the fetched values only when the last
// fetch succeeded; after the fixed lines, a faulted fetch's reason gets a line of its own
// ("RemoteConfig::Fetch error: <file>: no such file"). isDealayCompleteForAds answers whether more
// than "AdDelay" seconds have passed since the clock was last reset, and resets it when they have.
//
// What it does not: no retry of a failed fetch, nothing stored in the settings, no consent.
// Errors: only Instance throws (no ServiceContext); a value of "AdDelay" that is not a finite
// number counts as 60.
// Threading: main thread, except FetchComplete, which may run on the fetch worker and touches
// only the remote configuration and the debug log. Destroying this object waits for a
// FetchComplete that is running and stops later ones from reaching it.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/outside/remote_config.h"
#include "platform/outside/service_context.h"
#include "platform/system/clock.h"

namespace fc {

class Runtime;

class RemoteValues {
 public:
  // Throws std::logic_error when the runtime has no ServiceContext.
  static RemoteValues& Instance(Runtime& rt);

  explicit RemoteValues(ServiceContext& services);
  ~RemoteValues();
  RemoteValues(const RemoteValues&) = delete;
  RemoteValues& operator=(const RemoteValues&) = delete;

  void iniliaze();
  ConfigValue getRemoteValue(std::string_view key);
  bool isDealayCompleteForAds();
  void setTime1ForAds();
  void log(std::string_view message);
  void FetchDataAsync();
  void FetchComplete(const FetchTask& task);

  bool is_initialized = false;
  ConfigDefaults defaults;
  UtcTime Time1ForAds = kEarliestUtc;

 private:
  double adDelaySeconds();

  // The fetch continuation reaches this object only through the lifeline, which the
  // destructor cuts.
  struct Lifeline {
    std::mutex mutex;
    RemoteValues* self;
  };

  ServiceContext& services_;
  std::shared_ptr<Lifeline> lifeline_;
};

}  // namespace fc

// Recording stand-ins for the outside services, for tests. Each records what it was asked and
// answers what the test set. Single-threaded: a test drives them from its own thread (a
// FakeRemoteConfig task ends on the thread that ends it).
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/debug.h"
#include "platform/outside/analytics_service.h"
#include "platform/outside/remote_config.h"
#include "platform/outside/service_context.h"
#include "platform/outside/social_sdk.h"
#include "platform/system/clock.h"

namespace fc::test {

// Records every event asked for; when throwing, records it and then throws std::runtime_error.
class RecordingAnalytics final : public AnalyticsService {
 public:
  void logEvent(std::string_view name) override;
  void setThrowing(bool on) { throwing_ = on; }

  std::vector<std::string> events;

 private:
  bool throwing_ = false;
};

// Initialised from the start unless told otherwise. init stores its callback until the test
// calls completeInit. When throwing, init, activateApp and logAppEvent record the call and
// then throw std::runtime_error; isInitialized never throws.
class RecordingSocialSdk final : public SocialSdk {
 public:
  struct AppEvent {
    std::string name;
    std::optional<float> valueToSum;
    Parameters parameters;
    bool operator==(const AppEvent&) const = default;
  };

  bool isInitialized() const override { return initialized_; }
  void init(std::function<void()> onInitComplete) override;
  void activateApp() override;
  void logAppEvent(std::string_view name, std::optional<float> valueToSum,
                   const Parameters& parameters) override;

  void setInitialized(bool on) { initialized_ = on; }
  void setThrowing(bool on) { throwing_ = on; }
  // Marks the SDK initialised and calls every stored init callback, in order.
  void completeInit();

  int initCalls = 0;
  int activations = 0;
  std::vector<AppEvent> appEvents;

 private:
  void maybeThrow(const char* operation) const;

  bool initialized_ = true;
  bool throwing_ = false;
  std::vector<std::function<void()>> pendingInits_;
};

// The test sets how fetches end, what info() reports and which values were fetched. A fetch
// ends inside fetchAsync with the set outcome, unless holdFetches(true): then it runs until
// the test calls endFetch. As the real service does, activate makes the values of the last
// fetch the current ones (replacing every current value) when they were not made current
// yet, and answers whether it did.
class FakeRemoteConfig final : public RemoteConfig {
 public:
  void setDefaults(const ConfigDefaults& defaults) override;
  FetchTask fetchAsync(std::chrono::seconds cacheExpiration) override;
  FetchInfo info() const override { return info_; }
  bool activate() override;
  ConfigValue getValue(std::string_view key) const override;

  void setFetchOutcome(FetchTaskState outcome) { outcome_ = outcome; }
  void holdFetches(bool on) { hold_ = on; }
  void endFetch(FetchTaskState outcome);  // ends the last held fetch
  void setInfo(const FetchInfo& info) { info_ = info; }
  // A value of the last fetch; the first one after an activation begins a new fetch's values.
  void setFetchedValue(const std::string& key, const std::string& text);
  // A current value as if fetched and activated earlier.
  void setActiveValue(const std::string& key, const std::string& text);

  ConfigDefaults defaults;
  std::vector<std::chrono::seconds> fetchExpirations;
  int activateCalls = 0;
  int setDefaultsCalls = 0;

 private:
  FetchTaskState outcome_ = FetchTaskState::Completed;
  bool hold_ = false;
  std::optional<FetchTask> held_;
  FetchInfo info_;
  ConfigDefaults fetched_;
  bool fetchedWaiting_ = false;  // fetched_ not made current yet
  ConfigDefaults active_;
};

// The three outside clients as recording stand-ins for a game (Driver::Options::outside),
// answering as a game with no source of remote values does: every fetch fails, the defaults
// answer.
struct FakeClients {
  FakeClients() {
    config.setFetchOutcome(FetchTaskState::Faulted);
    FetchInfo info;
    info.status = LastFetchStatus::Failure;
    info.failureReason = FetchFailureReason::Error;
    config.setInfo(info);
  }
  OutsideClients clients() { return {&config, &analytics, &social}; }
  FakeRemoteConfig config;
  RecordingAnalytics analytics;
  RecordingSocialSdk social;
};

// The outside services as recording stand-ins, on a settable clock, with a captured log.
struct FakeServices {
  FakeServices() {
    debug.setEcho(false);
    debug.setCapture(true);
  }
  SettableClock clock;
  Debug debug;
  FakeRemoteConfig config;
  RecordingAnalytics analytics;
  RecordingSocialSdk social;
  ServiceContext services{debug, clock, config, analytics, social};
};

}  // namespace fc::test

/*
 * Records calls to analytics, the social SDK and remote config, and answers with what a test has
 * set. A failing call is recorded before it throws, so the attempt can still be checked. Remote
 * values wait in a fetched set until activate makes them current, and lookups try the current
 * values before the defaults.
 */
#include "support/fake_services.h"

#include <stdexcept>

namespace fc::test {

void RecordingAnalytics::logEvent(std::string_view name) {
  events.emplace_back(name);
  if (throwing_) throw std::runtime_error("analytics unavailable");
}

void RecordingSocialSdk::maybeThrow(const char* operation) const {
  if (throwing_) throw std::runtime_error(std::string("social SDK failed in ") + operation);
}

void RecordingSocialSdk::init(std::function<void()> onInitComplete) {
  ++initCalls;
  pendingInits_.push_back(std::move(onInitComplete));
  maybeThrow("init");
}

void RecordingSocialSdk::activateApp() {
  ++activations;
  maybeThrow("activateApp");
}

void RecordingSocialSdk::logAppEvent(std::string_view name, std::optional<float> valueToSum,
                                     const Parameters& parameters) {
  appEvents.push_back(AppEvent{std::string(name), valueToSum, parameters});
  maybeThrow("logAppEvent");
}

void RecordingSocialSdk::completeInit() {
  initialized_ = true;
  // Taken out before the calls, so a callback that calls init again adds to a fresh list instead
  // of the one being walked.
  auto callbacks = std::move(pendingInits_);
  pendingInits_.clear();
  for (auto& done : callbacks) {
    if (done) done();
  }
}

void FakeRemoteConfig::setDefaults(const ConfigDefaults& values) {
  ++setDefaultsCalls;
  defaults.clear();
  for (const auto& [key, value] : values) {
    defaults.emplace(key, value.withSource(ConfigValue::Source::Default));
  }
}

FetchTask FakeRemoteConfig::fetchAsync(std::chrono::seconds cacheExpiration) {
  fetchExpirations.push_back(cacheExpiration);
  FetchTask task;
  if (hold_) {
    // Keeps a handle to the task handed out, so endFetch can end it later. Another held fetch
    // takes its place.
    held_ = task;
  } else {
    task.end(outcome_, outcome_ == FetchTaskState::Faulted ? "fake fetch failed" : "");
  }
  return task;
}

void FakeRemoteConfig::endFetch(FetchTaskState outcome) {
  if (held_) held_->end(outcome);
}

bool FakeRemoteConfig::activate() {
  ++activateCalls;
  if (!fetchedWaiting_) return false;
  active_ = fetched_;
  fetchedWaiting_ = false;
  return true;
}

void FakeRemoteConfig::setFetchedValue(const std::string& key, const std::string& text) {
  // Values from before the last activation go first. Set a, activate, set b, activate: only b is
  // current.
  if (!fetchedWaiting_) fetched_.clear();
  fetched_.insert_or_assign(key, ConfigValue(text, ConfigValue::Source::Remote));
  fetchedWaiting_ = true;
}

void FakeRemoteConfig::setActiveValue(const std::string& key, const std::string& text) {
  active_.insert_or_assign(key, ConfigValue(text, ConfigValue::Source::Remote));
}

ConfigValue FakeRemoteConfig::getValue(std::string_view key) const {
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults.find(key); it != defaults.end()) return it->second;
  return ConfigValue{};
}

}  // namespace fc::test

/*
 * Supplies remotely configured values and times the gap between ad breaks. iniliaze sets the
 * defaults, starts the clock and then a background fetch, whose end reaches FetchComplete through
 * the lifeline. Until fetched values are activated, isDealayCompleteForAds works with what the
 * configuration already holds.
 */
#include "services/remote_values.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "platform/core/runtime.h"

namespace fc {

namespace {

constexpr const char* kAdDelayKey = "AdDelay";
constexpr double kDefaultAdDelay = 60;
constexpr std::chrono::hours kCacheExpiration{5};

// "60", "0", "61.25": plain decimals, as short as reads back the same.
std::string plainNumber(double value) {
  // The largest double has 309 digits before the point in fixed form, so 400 characters are
  // enough.
  std::array<char, 400> buf{};
  auto [end, ec] =
      std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed);
  if (ec != std::errc{}) return std::to_string(value);
  return std::string(buf.data(), end);
}

}  // namespace

RemoteValues& RemoteValues::Instance(Runtime& rt) {
  return rt.shared<RemoteValues>([&rt] {
    ServiceContext* services = rt.platform().services;
    if (!services) throw std::logic_error("RemoteValues: the runtime has no ServiceContext");
    return std::make_shared<RemoteValues>(*services);
  });
}

RemoteValues::RemoteValues(ServiceContext& services)
    : services_(services), lifeline_(std::make_shared<Lifeline>()) {
  lifeline_->self = this;
}

RemoteValues::~RemoteValues() {
  // Waits for a running FetchComplete, which holds the same mutex. The continuation shares
  // ownership of the lifeline, so the mutex outlives this object.
  std::lock_guard lock(lifeline_->mutex);
  lifeline_->self = nullptr;
}

void RemoteValues::iniliaze() {
  // Later calls neither restart the clock nor fetch again. The flag is set last, so a call that
  // throws midway can be repeated.
  if (is_initialized) return;
  defaults = {{kAdDelayKey, ConfigValue::fromLong(60)}};
  services_.remoteConfig.setDefaults(defaults);
  setTime1ForAds();
  FetchDataAsync();
  is_initialized = true;
}

ConfigValue RemoteValues::getRemoteValue(std::string_view key) {
  ConfigValue value = services_.remoteConfig.getValue(key);
  services_.debug.Log("Getting Remote Value for Key: " + std::string(key) +
                      " Value:" + value.asString());
  return value;
}

double RemoteValues::adDelaySeconds() {
  try {
    double delay = getRemoteValue(kAdDelayKey).asDouble();
    // An infinite or NaN delay would make the elapsed-time comparison useless; a failed conversion
    // gets the same default below.
    return std::isfinite(delay) ? delay : kDefaultAdDelay;
  } catch (const std::exception&) {
    return kDefaultAdDelay;
  }
}

bool RemoteValues::isDealayCompleteForAds() {
  double seconds = std::chrono::duration<double>(services_.clock.nowUtc() - Time1ForAds).count();
  log("Value for Ad Delay is:" + plainNumber(adDelaySeconds()));
  log("Value for SecondsPassed is: " + plainNumber(seconds));
  // Strictly more: with a delay of 60, 60.0 s answers false, while 60.5 s answers true and
  // restarts the clock. Asking therefore uses up the elapsed time, and an immediate second call
  // starts counting from zero.
  if (seconds > adDelaySeconds()) {
    setTime1ForAds();
    return true;
  }
  return false;
}

void RemoteValues::setTime1ForAds() {
  Time1ForAds = services_.clock.nowUtc();
}

void RemoteValues::log(std::string_view message) {
  services_.debug.Log("RemoteConfig::" + std::string(message));
}

void RemoteValues::FetchDataAsync() {
  log("Fetching data...");
  FetchTask task = services_.remoteConfig.fetchAsync(kCacheExpiration);
  // Captures the lifeline, not `this`, so a fetch that ends after destruction finds `self` null
  // and does nothing.
  task.onEnd([lifeline = lifeline_](const FetchTask& ended) {
    std::lock_guard lock(lifeline->mutex);
    if (lifeline->self) lifeline->self->FetchComplete(ended);
  });
}

// The task's own end is only logged; whether values are activated depends on the status the
// configuration reports.
void RemoteValues::FetchComplete(const FetchTask& task) {
  if (task.isCanceled()) {
    log("Fetch canceled.");
  } else if (task.isFaulted()) {
    log("Fetch encountered an error.");
  } else if (task.isCompleted()) {
    log("Fetch completed successfully!");
  }

  FetchInfo info = services_.remoteConfig.info();
  switch (info.status) {
    case LastFetchStatus::Success:
      // Makes the fetched values current, and only on this path; after a failure or a pending
      // fetch the earlier values stay in use.
      services_.remoteConfig.activate();
      log("Remote data loaded and ready (last fetch time " + formatUtc(info.fetchTime) + ").");
      break;
    case LastFetchStatus::Failure:
      switch (info.failureReason) {
        case FetchFailureReason::Error:
          log("Fetch failed for unknown reason");
          break;
        case FetchFailureReason::Throttled:
          log("Fetch throttled until " + formatUtc(info.throttledEndTime));
          break;
        case FetchFailureReason::None:
        case FetchFailureReason::Other:
          break;
      }
      break;
    case LastFetchStatus::Pending:
      log("Latest Fetch call still pending.");
      break;
  }
  // Why, in a line of its own after the fixed ones.
  if (task.isFaulted() && !task.error().empty()) log("Fetch error: " + task.error());
}

}  // namespace fc

// SocialSdk: the social network SDK, used for app activations and app events.
//
// Step by step: init(onInitComplete) once; the SDK calls onInitComplete when it is ready
// (later, never inside init); from then isInitialized() is true and activateApp / logAppEvent
// report to the network.
//
// What it does not: no login, sharing or consent handling.
// Errors: activateApp and logAppEvent may throw, in particular before initialisation has
// finished; callers that must go on catch it (CustomAnalytics does).
// Threading: main thread; onInitComplete is called on the main thread.
//
// Implementations: LocalSocialSdk (the events file), RecordingSocialSdk (tests).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace fc {

class SocialSdk {
 public:
  using Parameters = std::map<std::string, std::string>;

  virtual ~SocialSdk() = default;
  virtual bool isInitialized() const = 0;
  virtual void init(std::function<void()> onInitComplete) = 0;
  virtual void activateApp() = 0;
  virtual void logAppEvent(std::string_view name, std::optional<float> valueToSum,
                           const Parameters& parameters) = 0;
};

}  // namespace fc

// LocalSocialSdk: the social SDK recorded in the events file (service "social").
//
// init completes the way the network's SDK does, later on the main loop: it hands the
// completion to the poster (the runtime queues it for the next frame), which marks the SDK
// initialised and then calls onInitComplete. A completion still queued when the SDK is
// destroyed does nothing. An app activation is the event "activate_app" without a value; an
// app event keeps its name, value to sum and parameters.
//
// Errors: like the network's SDK, activateApp and logAppEvent throw std::logic_error before
// initialisation has completed (nothing is recorded then). The events file never throws.
// Threading: main thread, as the poster's calls are.
#pragma once

#include <functional>
#include <memory>

#include "platform/outside/event_log.h"
#include "platform/outside/social_sdk.h"

namespace fc {

class LocalSocialSdk final : public SocialSdk {
 public:
  using Poster = std::function<void(std::function<void()>)>;

  LocalSocialSdk(EventLog& log, Poster post);

  bool isInitialized() const override { return initialized_; }
  void init(std::function<void()> onInitComplete) override;
  void activateApp() override;
  void logAppEvent(std::string_view name, std::optional<float> valueToSum,
                   const Parameters& parameters) override;

 private:
  void requireInitialized(std::string_view operation) const;

  EventLog& log_;
  Poster post_;
  bool initialized_ = false;
  std::shared_ptr<LocalSocialSdk*> self_;  // queued completions hold it weakly
};

}  // namespace fc

// AdsManager: the long-lived service object. It starts the outside services once per run and
// reports app activations to the social SDK; its class-wide counter spaces out the story's
// cross-promotion panel. It shows no advertisements.
//
// Creation (awake): the first ad manager of the run registers itself in `_instance` and keeps
// its object across scene loads; any later one (a reloaded scene's copy) destroys its object
// at once and does none of the start duties.
// Start: app activation (the SDK initialised: activateApp; else init, activating when init
// completes), then RemoteValues Instance iniliaze (which starts the ad-delay clock).
// Application pause(false): the same app activation; pause(true): nothing.
//
// Class-wide state (`_instance`, `count`) is per runtime (Runtime::shared): 0 / empty at the
// start of every run, never stored. Callers use AdsManager::classWide(rt).count directly.
//
// Errors: a social SDK error during an activation costs one Debug line and does not keep the
// remote values from starting. Needs runtime().platform().services.
// Threading: main thread.
#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace fc {

class Runtime;
class SocialSdk;

class AdsManager : public Component {
 public:
  struct ClassWide {
    Ref<AdsManager> _instance;  // the registered ad manager; empty until the first is created
    std::int32_t count = 0;     // cross-promotion counter of the story's ad breaks
  };
  static ClassWide& classWide(Runtime& rt);

  void awake() override;
  void start() override;
  void onApplicationPause(bool paused) override;

 private:
  bool isRegistered() const;
  void reportActivation();
};

}  // namespace fc

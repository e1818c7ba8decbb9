/*
 * Keeps one registered manager per runtime and lets only that one do the work: awake settles which
 * it is, and start and the resume callback check it again before reporting an activation. start
 * then also sets the remote values going.
 */
#include "services/ads_manager.h"

#include <exception>
#include <string>

#include "platform/core/debug.h"
#include "platform/core/object.h"
#include "platform/core/runtime.h"
#include "platform/outside/service_context.h"
#include "services/remote_values.h"

namespace fc {

namespace {

void activateApp(SocialSdk& social, Debug& debug) {
  try {
    social.activateApp();
  } catch (const std::exception& e) {
    debug.Log(std::string("AdsManager: app activation not reported: ") + e.what());
  }
}

// Throws outside reportActivation's try blocks, so a runtime without services is not reduced to a
// log line.
ServiceContext& servicesOf(Runtime& rt) {
  ServiceContext* services = rt.platform().services;
  if (!services) throw std::logic_error("AdsManager: the runtime has no ServiceContext");
  return *services;
}

}  // namespace

AdsManager::ClassWide& AdsManager::classWide(Runtime& rt) {
  return rt.shared<ClassWide>();
}

bool AdsManager::isRegistered() const {
  return classWide(runtime())._instance.get() == this;
}

void AdsManager::awake() {
  ClassWide& state = classWide(runtime());
  if (!state._instance) {
    state._instance = ref<AdsManager>();
    runtime().keepAcrossLoads(&object());
  } else if (!isRegistered()) {
    // Destroyed objects never start (their start duties stay undone).
    runtime().destroy(&object());
  }
}

void AdsManager::start() {
  if (!isRegistered()) return;
  reportActivation();
  RemoteValues::Instance(runtime()).iniliaze();
}

void AdsManager::onApplicationPause(bool paused) {
  // Only the registered manager reports, and only on resume.
  if (paused || !isRegistered()) return;
  reportActivation();
}

void AdsManager::reportActivation() {
  ServiceContext& services = servicesOf(runtime());
  SocialSdk& social = services.social;
  Debug& debug = services.debug;
  if (social.isInitialized()) {
    activateApp(social, debug);
    return;
  }
  try {
    // The completion may run after this try block has ended, so activateApp catches its own
    // errors. It captures the services by reference, not this component.
    social.init([&social, &debug] { activateApp(social, debug); });
  } catch (const std::exception& e) {
    debug.Log(std::string("AdsManager: social SDK not initialised: ") + e.what());
  }
}

}  // namespace fc

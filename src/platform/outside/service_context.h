// ServiceContext: the outside services and shared facilities the game hands to its services.
// Plain references; whoever builds it keeps every referenced object alive longer than the
// services that use it (and the remote configuration longer than any fetch continuation).
#pragma once

#include "platform/core/debug.h"
#include "platform/outside/analytics_service.h"
#include "platform/outside/remote_config.h"
#include "platform/outside/social_sdk.h"
#include "platform/system/clock.h"

namespace fc {

// The three outside service clients, without the facilities.
struct OutsideClients {
  RemoteConfig* remoteConfig = nullptr;
  AnalyticsService* analytics = nullptr;
  SocialSdk* social = nullptr;
};

struct ServiceContext {
  Debug& debug;
  const Clock& clock;
  RemoteConfig& remoteConfig;
  AnalyticsService& analytics;
  SocialSdk& social;
};

}  // namespace fc

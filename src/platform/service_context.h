// ServiceContext: the outside services and shared facilities the game hands to its services.
// Plain references; whoever builds it keeps every referenced object alive longer than the
// services that use it (and the remote configuration longer than any fetch continuation).
#pragma once

#include "platform/analytics_service.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/remote_config.h"
#include "platform/social_sdk.h"

namespace fc {

struct ServiceContext {
  Debug& debug;
  const Clock& clock;
  RemoteConfig& remoteConfig;
  AnalyticsService& analytics;
  SocialSdk& social;
};

}  // namespace fc

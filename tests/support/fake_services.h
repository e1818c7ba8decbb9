// The outside services as recording stand-ins, on a settable clock, with a captured log.
#pragma once

#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/fake_services.h"
#include "platform/service_context.h"

namespace fc::test {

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

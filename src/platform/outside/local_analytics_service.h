// LocalAnalyticsService: analytics events recorded in the events file (service "analytics",
// no value, no parameters). Never throws for the file (see event_log.h). Main thread.
#pragma once

#include "platform/outside/analytics_service.h"
#include "platform/outside/event_log.h"

namespace fc {

class LocalAnalyticsService final : public AnalyticsService {
 public:
  explicit LocalAnalyticsService(EventLog& log) : log_(log) {}
  void logEvent(std::string_view name) override;

 private:
  EventLog& log_;
};

}  // namespace fc

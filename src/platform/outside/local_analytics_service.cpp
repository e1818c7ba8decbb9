/*
 * Passes each event's name to the log, which adds the time.
 */
#include "platform/outside/local_analytics_service.h"

namespace fc {

void LocalAnalyticsService::logEvent(std::string_view name) {
  log_.append("analytics", name, std::nullopt, {});
}

}  // namespace fc

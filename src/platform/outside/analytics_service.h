// AnalyticsService: the outside analytics service; the game logs named events to it.
//
// What it does not: no values or parameters (those go to the social SDK's app events), no
// consent check (every caller checks consent before it logs).
// Errors: an implementation may throw; CustomAnalytics catches and ignores it.
// Threading: main thread.
//
// Implementations: LocalAnalyticsService (the events file), RecordingAnalytics (tests).
#pragma once

#include <string_view>

namespace fc {

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void logEvent(std::string_view name) = 0;
};

}  // namespace fc

// CustomAnalytics: the game's progress events, sent to the analytics service and, as app
// events, to the social network SDK.
//
// logLevelStarted / logLevelCompleted(levelNo): analytics "chapter_started_<n>" /
// "chapter_completed_<n>", then app event "chapter_started" / "chapter_completed" with value
// 1 and parameters Chapter = "Chapter", ChapterNo = <n>. logDesignEvent(name): analytics
// <name>, then app event <name> with value 1 and no parameters.
//
// What it does not: no consent check (every caller checks consent first), no state.
// Errors: none escape. An analytics error is ignored; a social SDK error (a failing SDK, or
// one not yet initialised) costs one Debug line, so the caller's own work always goes on.
// Threading: main thread.
#pragma once

#include <string_view>

#include "platform/outside/service_context.h"

namespace fc {

class Runtime;

class CustomAnalytics {
 public:
  explicit CustomAnalytics(ServiceContext& services) : services_(services) {}
  // The run's one instance, over runtime().platform().services.
  static CustomAnalytics& Instance(Runtime& rt);
  // True while the player has not withdrawn consent (IsConsentWithDraw 0): every caller asks
  // before it sends an event.
  static bool ConsentGiven(Runtime& rt);

  void logLevelStarted(std::string_view levelNo);
  void logLevelCompleted(std::string_view levelNo);
  void logDesignEvent(std::string_view eventName);

 private:
  void toAnalytics(const std::string& name);
  void toSocial(std::string_view name, const SocialSdk::Parameters& parameters);

  ServiceContext& services_;
};

}  // namespace fc
